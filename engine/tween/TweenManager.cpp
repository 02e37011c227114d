// Stepping, auto-kill and clean-up of the running tweens.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// A delayed call is a tween with nothing to show: its length is the delay.
class IntervalTween final : public TweenCore {
protected:
    void Render(float, bool) override {}
};
}  // namespace

TweenManager::TweenManager()
    : onError_([](std::exception_ptr error) { Debug::LogThrown("A tween", error); }) {}

void TweenManager::SetErrorHandler(ErrorHandler handler) {
    onError_ = std::move(handler);
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core, float duration) {
    core->duration = duration > 0.0f ? duration : 0.0f;
    tweens_.push_back(core);
    return Tween(core);
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    // A sequence's own timeline runs evenly; its children bring their curves.
    core->ease = Ease::Linear;
    tweens_.push_back(core);
    return Sequence(core);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
    Tween tween = Add(std::make_shared<IntervalTween>(), seconds);
    tween.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return tween;
}

void TweenManager::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold a reference: a callback may kill everything, even this manager's list.
        std::shared_ptr<TweenCore> core = tweens_[i];
        if (core->killed || core->nested || core->paused) {
            continue;
        }
        if (!core->TargetAlive()) {
            core->MarkKilled();
            continue;
        }
        try {
            core->Advance(core->unscaledTime ? unscaledDeltaTime : scaledDeltaTime);
            if (!core->killed && core->autoKill && !core->backwards && core->IsComplete()) {
                core->Kill(false);
            }
        } catch (...) {
            core->MarkKilled();
            if (onError_) {
                try {
                    onError_(std::current_exception());
                } catch (...) {
                    // A failing error handler must not take the frame down with it.
                }
            }
        }
    }
    stepping_ = false;
    Purge();
}

void TweenManager::KillAll(bool complete) {
    // A callback may create tweens while we go; they survive this call.
    std::vector<std::shared_ptr<TweenCore>> current = tweens_;
    for (auto& core : current) {
        if (!core->nested) {
            core->Kill(complete);
        }
    }
    Purge();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& c) { return !c->killed && !c->nested; }));
}

void TweenManager::Purge() {
    if (stepping_) {
        return;
    }
    std::erase_if(tweens_, [](const auto& c) { return c->killed || c->nested; });
}

}  // namespace engine
