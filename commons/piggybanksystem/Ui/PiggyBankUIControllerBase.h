// Connects the piggy bank to its view and its button: state changes go to both, fill
// changes to the button, and the button's press opens the view.
#pragma once

#include <memory>

#include "commons/piggybanksystem/IPiggyBankUIController.h"
#include "commons/piggybanksystem/Ui/PiggyBankButtonBase.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

class PiggyBankUIControllerBase : public IPiggyBankUIController,
                                  public std::enable_shared_from_this<PiggyBankUIControllerBase> {
public:
    void SetButton(engine::Handle<PiggyBankButtonBase> button);
    void SetView(std::shared_ptr<IPiggyBankView> view) { view_ = std::move(view); }

    void SetPiggyBankSystem(const std::shared_ptr<IPiggyBankSystem>& system) override;
    void OnPiggyBankStateUpdated(PiggyBankState state) override;
    void OnFilledCurrencyAmountChanged(float fill) override;
    void ForceException() override;

    [[nodiscard]] PiggyBankState LastState() const { return lastState_; }
    [[nodiscard]] float LastFill() const { return lastFill_; }
    [[nodiscard]] const std::shared_ptr<IPiggyBankView>& View() const { return view_; }

private:
    std::weak_ptr<IPiggyBankSystem> bank_;
    std::shared_ptr<IPiggyBankView> view_;
    engine::Handle<PiggyBankButtonBase> button_;
    float lastFill_ = 0.0f;
    PiggyBankState lastState_ = PiggyBankState::NA;
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
