// Placing children on a sequence's track and moving them with it.
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

// Keeps children and callbacks in a list sorted by start time and drives them from the sequence's
// own progress. The adding methods all pass through this check, then place an item or stretch the
// duration, so the layout is fixed once play starts. Render turns progress into a time and moves
// the children to it, using the last rendered time to tell forward from backward.
void SequenceCore::CheckOpen() const {
    if (killed) {
        throw std::logic_error("[Tween] cannot add to a sequence that was killed");
    }
    if (HasStarted()) {
        throw std::logic_error("[Tween] cannot add to a sequence that has already started");
    }
}

void SequenceCore::AddItem(Item item) {
    item.order = items_.size();
    // Inserts after items with an equal start, so those keep the order they were added in.
    // Render's early break relies on this sorting.
    auto at = std::upper_bound(items_.begin(), items_.end(), item,
                               [](const Item& a, const Item& b) { return a.start < b.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> child) {
    CheckOpen();
    if (!child || child.get() == this) {
        throw std::invalid_argument("[Tween] a sequence needs a live tween to hold");
    }
    if (child->killed) {
        throw std::logic_error("[Tween] cannot add a killed tween to a sequence");
    }
    if (child->nested) {
        throw std::logic_error("[Tween] the tween already belongs to a sequence");
    }
    if (child->HasStarted()) {
        throw std::logic_error("[Tween] cannot add a tween that has already started to a sequence");
    }
    // An endless child would make the sequence's own duration infinite.
    if (child->FullDuration() == kInfinite) {
        throw std::logic_error("[Tween] a tween that loops for ever cannot go in a sequence");
    }
    at = std::max(at, 0.0);
    child->nested = true;
    // Join reads this. Append a 1 s and a 2 s tween, then Join a 3 s one: it starts at 1 and the
    // duration becomes 4.
    lastStart_ = at;
    duration = std::max(duration, at + child->FullDuration());
    AddItem({at, 0, std::move(child), {}});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    Place(duration, std::move(child));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> child) {
    const double at = lastStart_;
    Place(at, std::move(child));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    Place(at, std::move(child));
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    // Adds no item; the next Append simply starts later.
    duration += std::max(seconds, 0.0);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration, std::move(callback));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    CheckOpen();
    at = std::max(at, 0.0);
    duration = std::max(duration, at);
    AddItem({at, 0, nullptr, std::move(callback)});
}

void SequenceCore::MarkKilled() {
    TweenCore::MarkKilled();
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->MarkKilled();
        }
    }
}

void SequenceCore::Render(float easedProgress, bool fireCallbacks) {
    // An ease that overshoots is held at the ends of the timeline.
    const double time = std::clamp(static_cast<double>(easedProgress) * duration, 0.0, duration);
    if (time >= lastTime_) {
        const double from = lastTime_;
        lastTime_ = time;
        // Checks `killed` on every pass because a callback may kill the sequence.
        for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
            Item& item = items_[i];
            if (item.start > time) {
                break;
            }
            if (item.callback) {
                // Fires once per crossing: moving from 0.4 to 0.6 runs a callback at 0.5, and the
                // next step starts from 0.6.
                if (fireCallbacks && item.start > from) {
                    item.callback();
                }
                continue;
            }
            if (!item.tween->killed) {
                // A child passed in one long step is still brought to its end, not skipped.
                item.tween->Goto(std::min(time - item.start, item.tween->FullDuration()),
                                 fireCallbacks);
            }
        }
        return;
    }
    // Going back (a yoyo or a restart): rewind children, latest first, and
    // leave untouched those that never started.
    lastTime_ = time > 0.0 ? time : -1.0;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->tween->HasStarted() || it->tween->killed) {
            continue;
        }
        const double local = std::clamp(time - it->start, 0.0, it->tween->FullDuration());
        // Only moves children back; the latest go first, so the earliest child writes last where
        // several share a property.
        if (it->tween->Position() > local) {
            it->tween->Goto(local, false);
        }
    }
}

}  // namespace engine
