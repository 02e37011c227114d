// The indicators' landing pulse.
#include "game/UI/Elements/TopIndicators/PopAnimation.h"

#include "engine/tween/Tweens.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

namespace {
// Swells icons to 1.25 times their resting scale and back until a countdown ends. SetTargets
// records the scales, Play starts the tweens and the countdown, and Stop or the countdown's end
// kills the tweens and restores the scales. Playing again during a pulse only restarts the
// countdown.
constexpr float kSwell = 1.25f;
}

// Held by shared_ptr so that the timer callback can keep a weak reference and do nothing once the
// animation is gone.
struct PopAnimation::State {
    struct Icon {
        engine::Handle<engine::Transform> transform;
        engine::Vector3 restingScale;
    };
    std::vector<Icon> icons;
    std::vector<engine::Tween> tweens;
    korvel::Commons::TimerSystem::ITimerSystem* timers = nullptr;
    std::string stopTimer;

    void Halt() {
        for (auto& tween : tweens) {
            // Tweens are killed before the scales are restored, so none can write over the resting
            // scale.
            tween.Kill();
        }
        tweens.clear();
        for (const auto& icon : icons) {
            if (auto* t = icon.transform.Get()) {
                t->SetLocalScale(icon.restingScale);
            }
        }
    }
};

PopAnimation::PopAnimation() : state_(std::make_shared<State>()) {}

PopAnimation::~PopAnimation() {
    Stop();
}

void PopAnimation::SetTargets(std::vector<engine::Handle<engine::Transform>> icons,
                              float duration) {
    // Stopping first puts the old icons back to rest; otherwise a swollen scale could be recorded
    // as the resting one.
    Stop();
    state_->icons.clear();
    for (auto& icon : icons) {
        if (auto* t = icon.Get()) {
            state_->icons.push_back({icon, t->localScale()});
        }
    }
    duration_ = duration > 0.0f ? duration : 0.3f;
}

void PopAnimation::Play(korvel::Commons::TimerSystem::ITimerSystem* timers) {
    State& state = *state_;
    if (!state.stopTimer.empty() && state.timers != nullptr) {
        // The id belongs to the timer system that issued it, so it is cancelled there before the
        // new pointer is stored.
        state.timers->CancelTimer(state.stopTimer);
    }
    state.stopTimer.clear();
    // This pointer does not own the timers, so they must outlive the pulse. Both indicators
    // declare timers_ before pop_, so pop_ is destroyed first.
    state.timers = timers;
    if (timers != nullptr) {
        std::weak_ptr<State> weak = state_;
        state.stopTimer = timers->RegisterTimer(duration_, [weak](const std::string& id) {
            auto held = weak.lock();
            // The id check ignores a countdown that a later Play has replaced.
            if (held && held->stopTimer == id) {
                held->stopTimer.clear();
                held->Halt();
            }
        });
    }
    if (!state.tweens.empty()) {
        // With a duration of 0.3, plays at 0 and 0.2 seconds end the pulse at 0.5.
        return;  // already pulsing: the new countdown decides when it stops
    }
    for (const auto& icon : state.icons) {
        auto* t = icon.transform.Get();
        if (t == nullptr) {
            continue;
        }
        t->SetLocalScale(icon.restingScale);
        engine::Tween tween =
            engine::Tweens::Scale(*t, icon.restingScale * kSwell, duration_ * 0.5f);
        // Each leg takes half the duration. With timers the legs repeat until the countdown halts
        // them; without, two legs make one swell and return.
        tween.SetEase(engine::Ease::OutQuad)
            .SetLoops(timers != nullptr ? -1 : 2, engine::LoopType::Yoyo)
            .SetTarget(icon.transform);
        state.tweens.push_back(tween);
    }
}

void PopAnimation::Stop() {
    if (!state_->stopTimer.empty() && state_->timers != nullptr) {
        state_->timers->CancelTimer(state_->stopTimer);
    }
    state_->stopTimer.clear();
    state_->Halt();
}

bool PopAnimation::IsPlaying() const {
    for (const auto& tween : state_->tweens) {
        if (tween.IsPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
