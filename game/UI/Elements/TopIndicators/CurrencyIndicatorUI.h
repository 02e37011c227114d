// One currency's counter on the top bar: its icon, its amount, the pulse its
// icon plays when a reward lands and an optional button beside it. A tap
// calls the bar's currency command with the currency id, except while a
// tutorial runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/TopIndicators/PopAnimation.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class CurrencyIndicatorUI final : public engine::Component {
public:
    // Authored.
    std::string currency;
    engine::Handle<engine::Transform> currencyIcon;
    engine::Handle<engine::Text> amountText;
    float popDuration = 0.3f;
    engine::Handle<engine::GameObject> button;

    const std::string& CurrencyId() const { return currency; }
    // The wallet the counter reads and the timers its pulse stops by; either may be null.
    void SetServices(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
        std::function<bool()> hasActiveFtue);
    void SetButtonCallback(std::function<void(const std::string&)> callback) {
        buttonCallback_ = std::move(callback);
    }

    void Toggle(bool active);
    // Shows the wallet's balance.
    void UpdateIndicators();
    // Shows a total; a negative one reads 0.
    void OnCurrencyAmountChanged(int total);
    void OnCurrencyButton();
    void PlayPopAnimation();
    void CleanUp();
    [[nodiscard]] const PopAnimation& Pop() const { return pop_; }

private:
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers_;
    std::function<bool()> hasActiveFtue_;
    std::function<void(const std::string&)> buttonCallback_;
    PopAnimation pop_;
    bool popReady_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
