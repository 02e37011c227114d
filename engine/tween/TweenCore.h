// The timeline shared by every tween: delay, duration, loops, easing, the
// callbacks and the play state. A subclass says what a given eased progress
// means (a value, a point on a path, the children of a sequence).
//
// Position runs from 0 to the full length (delay + duration x loops). Going
// forward past the delay starts the tween (start values are taken then), and
// reaching the end completes it; moving backward fires no callbacks.
#pragma once

#include <functional>
#include <limits>

#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Configuration.
    double delay = 0.0;
    double duration = 0.0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::Default;
    std::function<float(float)> customEase;  // replaces `ease` when set
    bool unscaledTime = false;
    bool autoKill = true;               // removed once complete; off keeps it for Restart
    std::function<bool()> targetAlive;  // empty: no target to watch
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;  // after each loop
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Play state.
    bool paused = false;
    bool backwards = false;
    bool nested = false;  // owned by a sequence, which moves it
    bool killed = false;

    static constexpr double kInfinite = std::numeric_limits<double>::infinity();

    double FullDuration() const;
    double Position() const { return position_; }
    bool HasStarted() const { return initialised_; }
    bool IsComplete() const { return position_ >= FullDuration(); }
    bool TargetAlive() const { return !targetAlive || targetAlive(); }

    // Moves the timeline by dt in the play direction.
    void Advance(double dt);
    // Moves the timeline to a position; callbacks only when going forward
    // and `fireCallbacks` is set.
    void Goto(double position, bool fireCallbacks);
    // Back to the start of the first loop, delay included, playing forward.
    void Restart();
    // Kills once: with `complete` it first jumps to the end so the value
    // lands there and OnComplete runs; OnKill always runs.
    void Kill(bool complete);
    // Marks this tween and everything it owns as gone, without callbacks.
    virtual void MarkKilled() { killed = true; }

protected:
    // Called once, when the tween first starts (after its delay).
    virtual void Initialise() {}
    // Shows the tween at an eased progress of its current loop.
    virtual void Render(float easedProgress, bool fireCallbacks) = 0;

private:
    void RenderAt(double position, bool fireCallbacks);
    void RenderLoop(long index, double loopTime, bool fireCallbacks);
    double LoopLength() const;
    long LoopIndexAt(double position) const;
    float Eased(float p) const;

    double position_ = 0.0;
    bool initialised_ = false;
    bool startFired_ = false;
    bool completeFired_ = false;
};

}  // namespace engine
