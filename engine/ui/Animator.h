// A small stand-in for an animation state machine: named states that each
// play a clip of a given length, named triggers that move from one state (or
// any state) to another, and an event when a clip reaches its end. A clip may
// drive visuals through a sampling function of its normalised time.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 ends on the next update
    bool loop = false;    // a looping clip fires its end event each time round
    std::string next;     // the state entered when a non-looping clip ends ("" = stay)
    std::function<void(GameObject&, float normalizedTime)> sample;
};

class Animator : public Component {
public:
    // The name of the clip that reached its end.
    Event<const std::string&> onClipEnded;

    void AddState(AnimationClip clip);
    // `from` empty: the trigger works from any state.
    void AddTransition(std::string trigger, std::string from, std::string to);
    void SetDefaultState(std::string state);

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.contains(trigger); }
    // Starts a state's clip from its beginning.
    void Play(const std::string& state);

    const std::string& currentState() const { return current_; }
    float normalizedTime() const;
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Game time (default) or real time.
    void SetUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Moves the clip on by `seconds` and applies pending triggers; Update
    // calls it with the frame's delta.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
    };
    void EnterDefaultState();
    void ApplyTriggers();
    void Sample();

    std::map<std::string, AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::string default_;
    std::string current_;
    float time_ = 0.0f;
    bool ended_ = false;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
};

}  // namespace engine
