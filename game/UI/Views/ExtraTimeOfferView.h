// The extra-time offer's presenter: the level clock tells it when the time has run out, it
// opens the popup filled from the clock's offer, and carries out the popup's commands through
// the clock: a video (or a skip token), coins (too few open the coin offer over it), or no
// thanks, which fails the level. A paid offer closes the popup and the clock runs on.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/LevelResultParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelTimeController.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopupProperty.h"

namespace korvel::Plovets::UI::Views {

class ExtraTimeOfferView final : public CoreGameplay::Systems::LevelManagers::IExtraTimeOfferView {
public:
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        // Runs the level clock again (or holds it).
        std::function<void(bool pause)> pauseLevelTimer;
        // Whether the player holds a skip token, which a video button then spends.
        std::function<bool()> hasRvSkip;
        // The coin offer over the popup when the coins do not reach.
        std::function<void()> openCoinOffer;
        // The top bar while the popup shows: only its top coin indicator, then back to the
        // stage's indicators.
        std::function<void()> showTopCoinIndicatorOnly;
        std::function<void()> revertTopIndicators;
    };

    // root lives for the whole run. The clock arrives through SetTimeController.
    ExtraTimeOfferView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    ExtraTimeOfferView(const ExtraTimeOfferView&) = delete;
    ExtraTimeOfferView& operator=(const ExtraTimeOfferView&) = delete;

    void SetTimeController(
        CoreGameplay::Systems::LevelManagers::ILevelTimeController& controller) override {
        timeController_ = &controller;
    }
    void TimeEnded() override { OpenPopup(); }
    void RewardedVideoWatched(bool success) override;

    void OpenPopup();
    void ClosePopup();
    void OnLevelResulted(const CoreGameplay::LevelResultParameters& result);
    void OnWatchRvCommand();
    void OnPurchaseCommand();
    void OnCloseCommand();

    const std::shared_ptr<Elements::TimeIndicators::ExtraTimeOfferPopupProperty>& Property()
        const {
        return property_;
    }

private:
    void OnPurchasedTime(bool success);
    void PlayHapticFeedback();

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    CoreGameplay::Systems::LevelManagers::ILevelTimeController* timeController_ = nullptr;
    std::shared_ptr<Elements::TimeIndicators::ExtraTimeOfferPopupProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
