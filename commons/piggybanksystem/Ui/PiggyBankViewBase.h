// Opens and closes the piggy-bank panel through the UI framework with a property refreshed
// from the bank, and forwards the buy to the bank and its answer to the panel.
#pragma once

#include <memory>
#include <string>

#include "commons/piggybanksystem/Ui/IPiggyBankButton.h"
#include "commons/piggybanksystem/Ui/PiggyBankPanelProperty.h"
#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

class PiggyBankViewBase : public IPiggyBankView,
                          public std::enable_shared_from_this<PiggyBankViewBase> {
public:
    static constexpr const char* PanelName = "PiggyBankPanel";

    // root lives for the whole run.
    explicit PiggyBankViewBase(korvel::Commons::Sorbel::Sorbel& root);

    void Open() override;
    void Close() override;
    void SetPiggyBankSystem(std::weak_ptr<IPiggyBankSystem> system) override {
        bank_ = std::move(system);
    }
    void OnPiggyBankStateUpdated(PiggyBankState state) override;

    virtual void OnPurchaseButton();
    virtual void OnCloseCommand();
    virtual void OnPurchaseCallback(bool success, const std::string& message);

    [[nodiscard]] const std::shared_ptr<PiggyBankPanelProperty>& Property() const {
        return property_;
    }

protected:
    korvel::Commons::Sorbel::Sorbel& root_;

private:
    void Refresh();
    void BindCommands();

    std::shared_ptr<PiggyBankPanelProperty> property_;
    std::weak_ptr<IPiggyBankSystem> bank_;
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
