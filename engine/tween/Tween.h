// A handle to one tween (a value tween, a path tween, a sequence or a delayed
// call). Handles are cheap to copy; every call on a handle whose tween has
// finished or been killed does nothing, so callers may keep stale handles.
//
//     tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
//         .SetEase(Ease::OutBack)
//         .SetDelay(0.1f)
//         .OnComplete([] { ... });
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // A curve of our own, such as an authored animation curve.
    Tween& SetEase(std::function<float(float)> curve);
    // loops: how many times it plays; -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, unaffected by the game's time scale.
    Tween& UseUnscaledTime(bool unscaled = true);
    // Off keeps a completed tween so it can be restarted or played back.
    Tween& SetAutoKill(bool autoKill);
    // The tween stops quietly (no callbacks) once this answers false.
    Tween& SetTarget(std::function<bool()> targetAlive);
    // The same for an object handle (anything with IsAlive(), such as
    // engine::Handle<T>).
    template <class H>
    requires requires(const H& h) {
        { h.IsAlive() } -> std::convertible_to<bool>;
    }
    Tween& SetTarget(H handle) {
        return SetTarget(std::function<bool()>([h = std::move(handle)] { return h.IsAlive(); }));
    }

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void Restart();
    void PlayBackwards();
    void PlayForward();
    // With `complete` the value first jumps to its end and OnComplete runs.
    // A tween inside a sequence is moved by its sequence and cannot be
    // killed on its own.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's length, or with loops and delay included.
    float Duration(bool includeLoops = false) const;
    // Seconds played since the start, delay included.
    float Elapsed() const;

    std::shared_ptr<TweenCore> Core() const;

protected:
    std::shared_ptr<TweenCore> Live() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
