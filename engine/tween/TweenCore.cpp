// Timeline arithmetic of tweens: delay, loops, yoyo, completion and kill.
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A position this close to the end counts as the end, so that a duration of
// a whole number of fixed frame steps finishes on the frame it should.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// Keeps one position along the delay and loops, and turns each move into renders and callbacks.
// Goto does the work for Advance and for most of Restart and Kill: it clamps the position, starts
// the tween once the delay is passed, closes an old loop before opening a new one, then renders.
// RenderAt and RenderLoop turn the position into a loop and its progress, which is eased and given
// to the subclass's Render. Callbacks may kill the tween, so killed is tested again before going
// on.
double TweenCore::LoopLength() const {
    return std::max(duration, 0.0);
}

double TweenCore::FullDuration() const {
    if (loops < 0) {
        // An endless tween of zero length would give zero times infinity, so its full length is
        // just the delay.
        return LoopLength() > 0.0 ? kInfinite : std::max(delay, 0.0);
    }
    return std::max(delay, 0.0) + LoopLength() * std::max(loops, 1);
}

float TweenCore::Eased(float p) const {
    return customEase ? customEase(p) : Easing::Evaluate(ease, p);
}

long TweenCore::LoopIndexAt(double position) const {
    const double d = LoopLength();
    const double t = position - std::max(delay, 0.0);
    if (d <= 0.0 || t <= 0.0) {
        return 0;
    }
    long index = static_cast<long>(std::floor(t / d));
    if (loops >= 0) {
        // The exact end belongs to the last loop. With delay 1, duration 2 and 3 loops, position 7
        // gives 6 / 2 = 3, capped to index 2, which renders as that loop's end.
        index = std::min<long>(index, std::max(loops, 1) - 1);
    }
    return index;
}

void TweenCore::RenderLoop(long index, double loopTime, bool fireCallbacks) {
    const double d = LoopLength();
    float p = 1.0f;
    if (d > 0.0) {
        loopTime = std::clamp(loopTime, 0.0, d);
        // Odd loops run back: 0.5 into a loop of 2 becomes 1.5, so p is 0.75. Mirroring before
        // easing makes the way back retrace the same curve.
        if (loopType == LoopType::Yoyo && index % 2 == 1) {
            loopTime = d - loopTime;
        }
        p = static_cast<float>(loopTime / d);
    }
    Render(Eased(p), fireCallbacks);
}

void TweenCore::RenderAt(double position, bool fireCallbacks) {
    const long index = LoopIndexAt(position);
    const double t = position - std::max(delay, 0.0);
    RenderLoop(index, t - static_cast<double>(index) * LoopLength(), fireCallbacks);
}

void TweenCore::Goto(double position, bool fireCallbacks) {
    if (killed) {
        return;
    }
    if (!TargetAlive()) {
        MarkKilled();
        return;
    }
    const double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    if (full - position <= kTimeTolerance) {
        position = full;
    }
    const double old = position_;
    const bool forward = position >= old;
    position_ = position;
    if (position < full) {
        // Leaving the end lets the tween complete again later.
        completeFired_ = false;
    }
    const double start = std::max(delay, 0.0);

    if (position < start) {
        // Back inside the delay: show the very start again.
        if (initialised_ && old >= start) {
            RenderAt(start, false);
        }
        return;
    }
    // Start values are taken once. Restart leaves initialised_ set, so a replay begins from the
    // same values.
    if (!initialised_) {
        initialised_ = true;
        Initialise();
    }
    const bool fire = fireCallbacks && forward;
    if (!startFired_) {
        // Set even when callbacks are off, so a silent first move uses up onStart.
        startFired_ = true;
        if (fire && onStart) {
            onStart();
            if (killed) {
                return;
            }
        }
    }

    // Crossing loop boundaries: finish the old loop and begin the new one
    // before showing the new position, so sequences complete their children.
    const long oldLoop = LoopIndexAt(std::max(old, start));
    const long newLoop = LoopIndexAt(position);
    const double d = LoopLength();
    long crossed = 0;
    if (forward && d > 0.0 && newLoop > oldLoop) {
        crossed = newLoop - oldLoop;
        RenderLoop(oldLoop, d, fire);
        RenderLoop(newLoop, 0.0, false);
        if (killed) {
            return;
        }
    }
    RenderAt(position, fire);
    if (killed) {
        return;
    }
    if (fire && onUpdate) {
        onUpdate();
        if (killed) {
            return;
        }
    }
    const bool completes = position >= full && !completeFired_;
    if (completes) {
        // The last loop has no next index to cross into, so it is counted here. With duration 1
        // and 2 loops, going from 0.5 to 2 crosses one boundary and completes, giving two
        // onStepComplete calls.
        crossed += 1;
    }
    if (fire && onStepComplete) {
        for (long i = 0; i < crossed && !killed; ++i) {
            onStepComplete();
        }
        if (killed) {
            return;
        }
    }
    if (completes) {
        // Set before the callback, so that Kill(true) called from onComplete does not complete a
        // second time.
        completeFired_ = true;
        if (fireCallbacks && onComplete) {
            onComplete();
        }
    }
}

void TweenCore::Advance(double dt) {
    if (killed || paused) {
        return;
    }
    Goto(backwards ? position_ - dt : position_ + dt, true);
}

void TweenCore::Restart() {
    if (killed) {
        return;
    }
    backwards = false;
    paused = false;
    if (initialised_) {
        Goto(0.0, false);
    } else {
        position_ = 0.0;
    }
    // Goto(0) already counts as the end for a tween with no length or delay and sets this flag, so
    // it is cleared last.
    completeFired_ = false;
}

void TweenCore::Kill(bool complete) {
    if (killed) {
        return;
    }
    if (complete && !completeFired_) {
        const double full = FullDuration();
        // There is no end to jump to, so the tween is first taken past its delay to get its start
        // values, then shown at the end of its current loop.
        if (full == kInfinite) {
            // A tween that loops for ever completes at the end of its current loop.
            Goto(std::max(position_, std::max(delay, 0.0)), true);
            if (killed) {
                return;
            }
            RenderLoop(LoopIndexAt(position_), LoopLength(), true);
            completeFired_ = true;
            if (!killed && onComplete) {
                onComplete();
            }
        } else {
            Goto(full, true);
        }
    }
    // If a callback killed the tween on the way, that call has already run its own onKill.
    if (killed) {
        return;
    }
    // Marked before onKill runs, so a Kill from inside that callback returns at once.
    MarkKilled();
    if (onKill) {
        onKill();
    }
}

}  // namespace engine
