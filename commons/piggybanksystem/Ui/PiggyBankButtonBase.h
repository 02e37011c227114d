// The piggy bank's button: shown only while the bank fills or is full, with its fill and
// "Collecting..." or "Full!", and the ready objects while full; a press runs its command.
#pragma once

#include <functional>
#include <vector>

#include "commons/piggybanksystem/Ui/IPiggyBankButton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

class PiggyBankButtonBase : public engine::Component, public IPiggyBankButton {
public:
    static constexpr const char* FullText = "Full!";
    static constexpr const char* CollectingText = "Collecting...";

    engine::Handle<engine::Text> stateText;
    engine::Handle<engine::Image> fillImage;
    std::vector<engine::Handle<engine::GameObject>> objectsToActivateOnReady;

    void Setup(std::function<void()> onPiggyBankButtonPressed) override {
        onPressed_ = std::move(onPiggyBankButtonPressed);
    }
    void OnPiggyBankStateUpdated(PiggyBankState state) override;
    void OnFilledCurrencyAmountChanged(float fill) override;
    // The button's press.
    virtual void OnButtonCommand();

private:
    void SetReady(bool on);

    std::function<void()> onPressed_;
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
