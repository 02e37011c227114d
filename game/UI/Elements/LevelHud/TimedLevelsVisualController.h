// The timed area of the level screen: shown on timed levels only, coloured by the level's
// difficulty, holding the time bar; and the frost over the screen and the time bar, with its
// own draining bar, while a freeze-time booster holds the clock. The frost fades out over its
// last moments.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/IFreezeTimeBoosterIndicatorUI.h"
#include "game/UI/Elements/TimeIndicators/RemainingTimeIndicatorUI.h"

namespace korvel::Plovets::UI::Elements {

class TimedLevelsVisualController final
    : public CoreGameplay::Systems::LevelManagers::IFreezeTimeBoosterIndicatorUI {
public:
    struct Settings {
        TimeIndicators::RemainingTimeIndicatorUI::Settings timeIndicatorSettings;
        engine::Handle<engine::GameObject> timeAreaRoot;
        engine::Handle<engine::Image> remainingTimeBackground;
        engine::Color defaultDifficultyRemainingTimeColor = engine::Color::white();
        engine::Color hardDifficultyRemainingTimeColor = engine::Color::white();
        engine::Color veryHardDifficultyRemainingTimeColor = engine::Color::white();
        // Seconds.
        float hideFreezeVisualsDuration = 1.0f;
        engine::Handle<engine::CanvasGroup> freezeOverlay;
        engine::Handle<engine::CanvasGroup> freezeElementsOnLevelIndicatorGroup;
        engine::Handle<engine::AuthoredTween> topFreezeEffectAnimation;
        engine::Handle<engine::AuthoredTween> botFreezeEffectAnimation;
        engine::Handle<engine::GameObject> freezeBackground;
        engine::Handle<engine::GameObject> freezeElementsOnLevelIndicator;
        engine::Handle<engine::GameObject> freezeRemainingTimeSliderRoot;
        engine::Handle<engine::Image> freezeRemainingTimeSlider;
        engine::Ease hideTweenEase = engine::Ease::Linear;

        const TimeIndicators::RemainingTimeIndicatorUI::Settings& TimeIndicatorSettings() const {
            return timeIndicatorSettings;
        }
        float HideFreezeVisualsDuration() const { return hideFreezeVisualsDuration; }
    };

    TimedLevelsVisualController() = default;
    ~TimedLevelsVisualController() override;
    TimedLevelsVisualController(const TimedLevelsVisualController&) = delete;
    TimedLevelsVisualController& operator=(const TimedLevelsVisualController&) = delete;

    // Builds the time bar. The level screen installs both with the level clock.
    void Initialize(Settings settings);
    void LevelStarted(const CoreGameplay::LevelParameters& level);

    void FreezeRemainingTimeUpdated(float remainingTime, float totalTime) override;
    void FreezeTimeStatusChanged(bool active) override;

    TimeIndicators::RemainingTimeIndicatorUI& RemainingTimeIndicator() {
        return remainingTimeIndicator_;
    }
    bool IsTimedLevel() const { return isTimedLevel_; }
    bool IsFreezeTimeActive() const { return isFreezeTimeActive_; }
    bool IsFading() const { return hideFreezeVisualsTweenActive_; }

private:
    void SetFreezeVisuals(bool on);
    void StopFade();

    Settings settings_;
    TimeIndicators::RemainingTimeIndicatorUI remainingTimeIndicator_;
    bool isFreezeTimeActive_ = false;
    bool hideFreezeVisualsTweenActive_ = false;
    engine::Tween hideFreezeOverlayTween_;
    engine::Tween hideFreezeElementsTween_;
    bool isTimedLevel_ = false;
};

}  // namespace korvel::Plovets::UI::Elements
