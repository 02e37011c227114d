// A handle to a sequence: tweens and callbacks laid out on one timeline that
// plays, loops and is killed as one tween. Build it before its first step.
// Children move on the sequence's clock (whether it follows game or real
// time is the sequence's setting, not theirs); a child's own delay, loops
// and ease still apply within its slot.
// Callbacks run when the timeline passes them going forward.
//
//     auto seq = tweens.CreateSequence();
//     seq.Append(moveA).Append(moveB).Join(fade).AppendInterval(0.2f)
//        .AppendCallback([] { ... });
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> Seq() const;
    static std::shared_ptr<TweenCore> Child(const Tween& tween);
};

}  // namespace engine
