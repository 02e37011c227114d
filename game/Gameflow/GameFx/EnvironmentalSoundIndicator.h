// The small marker shown above a bookstore item while its ambience plays.
// Pooled: waking shows it, sleeping hides it; it hides itself after its
// sleep time. Two indicators are equal when they are the same object.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::Gameflow::GameFx {

class EnvironmentalSoundIndicator final : public engine::Component {
public:
    void SetPositionTo(engine::Vector3 position, float indicatorSleepTime);
    void Hide();
    // Pool hooks.
    void OnWake();
    void OnSleep();
    void OnInitialize() {}
    void OnReset() {}
    [[nodiscard]] bool IsShown() const;

    friend bool operator==(const EnvironmentalSoundIndicator& a,
                           const EnvironmentalSoundIndicator& b) {
        return a.GetInstanceID() == b.GetInstanceID();
    }

protected:
    void Update() override;

private:
    float hideAt_ = 0.0f;
    bool timed_ = false;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
