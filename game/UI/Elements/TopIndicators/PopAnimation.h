// The pulse an indicator's icon plays when a reward lands on it: the icons
// swell and settle over and over until one pulse length after the latest
// landing, when a game-time countdown stops them and puts them back to their
// first scale. A new landing restarts the countdown, so quick landings keep
// the icon pulsing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class PopAnimation {
public:
    PopAnimation();
    PopAnimation(const PopAnimation&) = delete;
    PopAnimation& operator=(const PopAnimation&) = delete;
    ~PopAnimation();

    // The icons, with their scale now as their resting scale, and the length of one pulse.
    void SetTargets(std::vector<engine::Handle<engine::Transform>> icons, float duration);
    // Without a timer service the pulse stops after one swell.
    void Play(korvel::Commons::TimerSystem::ITimerSystem* timers);
    // Stops the pulse and puts the icons back; a pending countdown is cancelled.
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float Duration() const { return duration_; }

private:
    struct State;
    std::shared_ptr<State> state_;
    float duration_ = 0.3f;
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
