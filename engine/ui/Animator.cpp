// Trigger-driven clip playback.
#include "engine/ui/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// Plays one clip at a time, picked by the default state, a direct Play or a trigger. Each Update
// calls Advance, which enters the default state if nothing has played, applies waiting triggers,
// moves time_ and samples the clip onto the game object. Play is where a state is entered, and it
// resets current_, time_ and ended_ together.
void Animator::AddState(AnimationClip clip) {
    std::string name = clip.name;
    if (name.empty()) {
        throw std::invalid_argument("[Animator] a state needs a name");
    }
    states_[name] = std::move(clip);
    if (default_.empty()) {
        default_ = name;
    }
    if (isActiveAndEnabled()) {
        EnterDefaultState();
    }
}

void Animator::EnterDefaultState() {
    // Once a state has been entered this does nothing, so a later SetDefaultState does not
    // interrupt playback.
    if (current_.empty() && states_.contains(default_)) {
        Play(default_);
    }
}

void Animator::AddTransition(std::string trigger, std::string from, std::string to) {
    transitions_.push_back(Transition{std::move(trigger), std::move(from), std::move(to)});
}

void Animator::SetDefaultState(std::string state) {
    default_ = std::move(state);
}

void Animator::SetTrigger(const std::string& trigger) {
    // Done first so that a transition from the default state can match straight away.
    EnterDefaultState();
    // A trigger that no transition can use yet stays set and is tried again on each Advance.
    triggers_.insert(trigger);
    ApplyTriggers();
}

void Animator::ResetTrigger(const std::string& trigger) {
    triggers_.erase(trigger);
}

void Animator::Play(const std::string& state) {
    if (!states_.contains(state)) {
        throw std::invalid_argument("[Animator] no state named '" + state + "' on " + name());
    }
    current_ = state;
    time_ = 0.0f;
    ended_ = false;
    Sample();
}

float Animator::normalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.length <= 0.0f) {
        // A clip without length has no fraction to give, so it reads 0 until it ends and 1 after.
        return ended_ ? 1.0f : 0.0f;
    }
    return time_ / it->second.length;
}

void Animator::OnEnable() {
    EnterDefaultState();
}

void Animator::Update() {
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::ApplyTriggers() {
    for (const Transition& t : transitions_) {
        // The first match in the order added wins, and an empty `from` matches whatever is
        // playing. One call makes at most one transition.
        if (triggers_.contains(t.trigger) && (t.from.empty() || t.from == current_) &&
            states_.contains(t.to)) {
            triggers_.erase(t.trigger);
            Play(t.to);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    EnterDefaultState();
    ApplyTriggers();
    auto it = states_.find(current_);
    if (it == states_.end() || (ended_ && !it->second.loop)) {
        return;
    }
    const AnimationClip& clip = it->second;
    // A negative speed adds nothing, so time holds still and does not run back.
    time_ += std::max(0.0f, seconds * speed_);
    if (time_ < clip.length) {
        Sample();
        return;
    }
    if (clip.loop && clip.length > 0.0f) {
        // A long step can finish several rounds: with length 0.5 and time 1.2, the event is raised
        // twice and 0.2 remains.
        while (time_ >= clip.length) {
            time_ -= clip.length;
            onClipEnded.Raise(clip.name);
        }
        Sample();
        return;
    }
    time_ = clip.length;
    ended_ = true;
    Sample();
    // Copied because a listener may replace this state through AddState, which would change the
    // clip being read.
    const std::string finished = clip.name;
    const std::string next = clip.next;
    onClipEnded.Raise(finished);
    // A listener may have moved the animator on; only follow `next` if not.
    if (current_ == finished && ended_ && !next.empty() && states_.contains(next)) {
        // Play clears ended_, so a listener that played this same clip again is not overridden.
        Play(next);
    }
}

void Animator::Sample() {
    auto it = states_.find(current_);
    if (it != states_.end() && it->second.sample) {
        it->second.sample(gameObject(), std::clamp(normalizedTime(), 0.0f, 1.0f));
    }
}

}  // namespace engine
