// A callback driver on its own long-lived scene object: it calls back each
// frame, each late frame, or at a fixed interval of game time while active.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Utility::Timer {

class Updater final : public engine::Component {
public:
    enum class Status { NotInitialized = 0, Idle = 1, Active = 2 };
    // The engine has no separate physics step, so FixedStep calls back only
    // through an interval.
    enum class Type { Frame = 0, FixedStep = 1, LateFrame = 2, Interval = 3 };

    // A new object "_Updater:" + name, kept across scene loads.
    static engine::Handle<Updater> Create(const std::string& name);

    // Only from NotInitialized; an interval must be positive.
    void Initialize(Type type, std::function<void()> onUpdate,
                    std::optional<float> interval = std::nullopt);
    void Begin();
    void End();
    void PrepareForReuse();
    void Release();
    Status CurrentStatus() const { return status_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Call() {
        if (onUpdate_) {
            onUpdate_();
        }
    }

    std::function<void()> onUpdate_;
    Type type_ = Type::Frame;
    std::optional<float> interval_;
    Status status_ = Status::NotInitialized;
    bool intervalRunning_ = false;
    float sinceLastCall_ = 0.0f;
};

}  // namespace korvel::Commons::Utility::Timer
