// Sequence building through the handle.
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceCore.h"

namespace engine {

// Builds a sequence through a handle that does not own it: each call locks the sequence's core,
// and the child's where there is one, then forwards to SequenceCore and returns the handle for
// chaining. The cast is unchecked, so the handle must have been made from a SequenceCore.
std::shared_ptr<SequenceCore> Sequence::Seq() const {
    auto seq = std::static_pointer_cast<SequenceCore>(Core());
    if (!seq) {
        throw std::logic_error("[Tween] the sequence is gone");
    }
    return seq;
}

// A handle whose core is gone throws here, before the sequence has been changed.
std::shared_ptr<TweenCore> Sequence::Child(const Tween& tween) {
    auto child = tween.Core();
    if (!child) {
        throw std::logic_error("[Tween] cannot add a finished tween to a sequence");
    }
    return child;
}

Sequence& Sequence::Append(const Tween& tween) {
    Seq()->Append(Child(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Seq()->Join(Child(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Seq()->Insert(atSeconds, Child(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Moved on, since the callback is not needed here afterwards.
    Seq()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Seq()->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
