// Creates and runs tweens. The frame loop calls Step once per frame with the
// frame's scaled and real delta time; a tween made during a step first moves
// in the next one. Finished tweens are dropped unless told to stay. An
// exception from a tween's setter or callback stops that tween only and is
// reported to the error handler.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens a value from what `getter` reads when the tween starts to `end`,
    // writing each step through `setter`.
    template <class T, class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
        auto core = std::make_shared<ValueTween<T>>(
            std::function<T()>(std::forward<Getter>(getter)),
            std::function<void(const T&)>(std::forward<Setter>(setter)), std::move(end));
        return Add(std::move(core), duration);
    }

    // Moves a value from where it is at the start through `points` along a
    // Catmull-Rom curve at an even speed; `resolution` samples per span
    // measure the curve.
    template <class T, class Getter, class Setter>
    Tween Path(Getter&& getter, Setter&& setter, std::vector<T> points, float duration,
               bool closed = false, int resolution = 10) {
        auto core = std::make_shared<PathTween<T>>(
            std::function<T()>(std::forward<Getter>(getter)),
            std::function<void(const T&)>(std::forward<Setter>(setter)), std::move(points), closed,
            resolution);
        return Add(std::move(core), duration);
    }

    Sequence CreateSequence();
    // Runs `callback` after `seconds`; kill the returned tween to cancel it.
    Tween DelayedCall(float seconds, std::function<void()> callback);

    void Step(float scaledDeltaTime, float unscaledDeltaTime);
    void KillAll(bool complete = false);
    // Tweens being played or kept, sequences counting once.
    std::size_t ActiveCount() const;

    // Replaces what is done with an exception a tween throws; by default it is
    // logged (Debug::LogThrown), so the log capture sees it.
    void SetErrorHandler(ErrorHandler handler);

private:
    Tween Add(std::shared_ptr<TweenCore> core, float duration);
    void Purge();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    bool stepping_ = false;
    ErrorHandler onError_;
};

}  // namespace engine
