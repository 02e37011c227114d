// The level screen's time bar: a bar draining with the clock, "mm:ss", three reward coins in
// the middle of the three reward zones and two dividers on the level's thresholds, the colour
// of the last 30 seconds, and pulse and blink as the end nears. The level clock drives it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/CoreGameplay/Systems/LevelManagers/IRemainingTimeIndicator.h"

namespace korvel::Plovets::UI::Elements::TimeIndicators {

class RemainingTimeIndicatorUI final
    : public CoreGameplay::Systems::LevelManagers::IRemainingTimeIndicator {
public:
    struct Settings {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::RectTransform> sliderHandle;
        engine::Handle<engine::RectTransform> firstCoinImage;
        engine::Handle<engine::RectTransform> secondCoinImage;
        engine::Handle<engine::RectTransform> thirdCoinImage;
        engine::Handle<engine::RectTransform> firstDividerImage;
        engine::Handle<engine::RectTransform> secondDividerImage;
        engine::Handle<engine::Text> timeText;
        engine::Handle<engine::Image> timeBarImage;
        // Range 0..1.
        engine::Handle<engine::Slider> timeSlider;
        engine::Color defaultTimeBarColor = engine::Color::white();
        engine::Color thirtySecondsTimeBarColor = engine::Color::red();
        engine::Handle<engine::GameObject> pauseIndicator;
        engine::Handle<engine::AuthoredTween> blinkAnimation;
        engine::Handle<engine::AuthoredTween> pulseAnimation;

        engine::GameObject* Root() const { return root.Get(); }
        engine::Text* TimeText() const { return timeText.Get(); }
        engine::Image* TimeBarImage() const { return timeBarImage.Get(); }
        engine::Slider* TimeSlider() const { return timeSlider.Get(); }
        engine::Color DefaultTimeBarColor() const { return defaultTimeBarColor; }
        engine::Color ThirtySecondsTimeBarColor() const { return thirtySecondsTimeBarColor; }
    };

    // Hides the bar. The level screen registers it with the level clock.
    void Initialize(Settings settings);

    void Setup(int totalTime, int firstThreshold, int secondThreshold) override;
    void Hide() override;
    // The bar shows no pause state.
    void UpdatePauseState(bool) override {}
    void OnTimerTick(float remainingTime, int remainingTimeSeconds, int totalTime) override;

    const Settings& GetSettings() const { return settings_; }
    int TotalTime() const { return totalTime_; }

private:
    // Centres a marker on the bar at the middle of the zone between two percentages.
    void PlaceMarker(engine::RectTransform* marker, int from, int to) const;
    void Animate();

    Settings settings_;
    int totalTime_ = 0;
    int remainingSeconds_ = 0;
    int previousSeconds_ = 0;
};

}  // namespace korvel::Plovets::UI::Elements::TimeIndicators
