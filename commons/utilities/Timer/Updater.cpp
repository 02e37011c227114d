// Frame, late-frame and interval calls of Updater.
#include "commons/utilities/Timer/Updater.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace korvel::Commons::Utility::Timer {

// Calls one stored function from the engine's frame hooks, gated by a status. The order is Create,
// Initialize, Begin; End pauses, and PrepareForReuse returns to NotInitialized, the one state in
// which Initialize has an effect. Update serves both the per-frame type and the interval,
// LateUpdate the late-frame type.
engine::Handle<Updater> Updater::Create(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create("_Updater:" + name);
    engine::Object::DontDestroyOnLoad(object);
    return &object.AddComponent<Updater>();
}

void Updater::Initialize(Type type, std::function<void()> onUpdate, std::optional<float> interval) {
    if (status_ != Status::NotInitialized) {
        return;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (interval && !(*interval > 0.0f)) {
        throw std::invalid_argument("[Updater] The interval must be a positive number of seconds");
    }
    type_ = type;
    onUpdate_ = std::move(onUpdate);
    interval_ = interval;
    status_ = Status::Idle;
}

void Updater::Begin() {
    status_ = Status::Active;
    if (interval_) {
        intervalRunning_ = true;
        // Each Begin waits a full interval; time gathered before an End is dropped.
        sinceLastCall_ = 0.0f;
    }
}

void Updater::End() {
    status_ = Status::Idle;
    intervalRunning_ = false;
}

void Updater::PrepareForReuse() {
    onUpdate_ = nullptr;
    intervalRunning_ = false;
    status_ = Status::NotInitialized;
}

void Updater::Release() {
    PrepareForReuse();
    engine::Object::Destroy(gameObject());
}

void Updater::Update() {
    if (status_ != Status::Active) {
        return;
    }
    if (type_ == Type::Frame) {
        Call();
    }
    // Tested after the frame call, so a callback that calls End also stops the interval call of
    // the same frame.
    if (intervalRunning_) {
        // Like a wait of the interval that restarts in the frame it ends.
        sinceLastCall_ += engine::Time::deltaTime();
        if (sinceLastCall_ >= *interval_) {
            // The surplus is not carried over: with an interval of 0.5 and frames of 0.2 the calls
            // come at about 0.6 and 1.2, not 0.5 and 1.0.
            sinceLastCall_ = 0.0f;
            Call();
        }
    }
}

void Updater::LateUpdate() {
    if (status_ == Status::Active && type_ == Type::LateFrame) {
        Call();
    }
}

}  // namespace korvel::Commons::Utility::Timer
