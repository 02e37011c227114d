// Repeating the burst call.
#include "commons/fx/ParticleSoundTrigger.h"

#include "engine/core/Time.h"

namespace korvel::Commons::Fx {

// Calls the handler on a steady beat while enabled: OnEnable sets the first due time, and Update
// waits for it, moves it on and calls the handler.
void ParticleSoundTrigger::OnEnable() {
    repeating_ = true;
    nextBurst_ = engine::Time::time() + timing_.firstBurstTime;
}

void ParticleSoundTrigger::Update() {
    if (!repeating_ || engine::Time::time() < nextBurst_) {
        return;
    }
    // Counting from the due time, not from now, keeps late frames from shifting the beat: 0.5,
    // 2.5, 4.5 for a duration of 2.
    nextBurst_ += timing_.duration > 0.0f ? timing_.duration : 1.0f;
    if (handler) {
        handler->HandleTrigger(eventToTrigger);
    }
}

}  // namespace korvel::Commons::Fx
