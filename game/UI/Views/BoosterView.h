// The booster bar's presenter: it opens the bar 0.3 s (game time) after each
// level start, filled for that level, and closes it at the level's result or
// when the level goes away (a pending opening is dropped then). A press asks
// the booster system to sell the booster (a token first, then coins); when it
// refuses, the coin offer opens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelType.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Screens/BoosterScreenProperty.h"
#include "game/UI/Views/IShopOfferPopupView.h"

namespace korvel::Plovets::UI::Views {

class BoosterView final {
public:
    static constexpr float OpeningDelaySeconds = 0.3f;

    struct Services {
        std::shared_ptr<CoreGameplay::Systems::Boosters::BoosterSystem> boosters;
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet;
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::function<bool()> hasActiveFtue;
        // The current level's difficulty tint; none without one.
        std::function<std::optional<engine::Color>()> halfCircleColor;
        std::function<int()> standardLevelNumber;
    };

    BoosterView(korvel::Commons::Sorbel::Sorbel& root,
                std::shared_ptr<IShopOfferPopupView> shopOfferPopupView, Services services);
    BoosterView(const BoosterView&) = delete;
    BoosterView& operator=(const BoosterView&) = delete;

    void LevelStarted(const CoreGameplay::LevelParameters& level);
    void UpdateProperty(const CoreGameplay::LevelParameters& level);
    void Open();
    void Close();
    void LevelEnded() { Close(); }
    void LevelDestroying() { Close(); }
    void StageStarted(CoreGameplay::LevelType, int, int) { property_->TriggerStateStarted(); }
    void StageCompleted(CoreGameplay::LevelType, int, int) { property_->TriggerStateCompleted(); }
    void OnTryToBuyBooster(const CoreGameplay::Systems::Boosters::BoosterData& booster,
                           bool isTutorial);

    const std::shared_ptr<Screens::BoosterScreenProperty>& Property() const { return property_; }

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<IShopOfferPopupView> shopOfferPopupView_;
    Services services_;
    std::shared_ptr<Screens::BoosterScreenProperty> property_;
    bool isFirstOpen_ = true;
    std::string openingTimer_;
    // Lets a countdown that outlives the view find it gone.
    std::shared_ptr<BoosterView*> self_ = std::make_shared<BoosterView*>(this);
    engine::Subscription pickedUp_;
    engine::Subscription dropped_;
    engine::Subscription walletChanged_;
};

}  // namespace korvel::Plovets::UI::Views
