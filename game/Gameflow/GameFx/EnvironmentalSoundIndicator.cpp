// Showing and hiding an ambience marker.
#include "game/Gameflow/GameFx/EnvironmentalSoundIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Shows the marker by activating its game object and hides it by deactivating it. SetPositionTo
// also sets a deadline in game time, which Update checks until Hide clears it. Calling it again
// while the marker is up moves the marker and restarts the time.
void EnvironmentalSoundIndicator::SetPositionTo(engine::Vector3 position,
                                                float indicatorSleepTime) {
    OnWake();
    transform().SetPosition(position);
    hideAt_ = engine::Time::time() + indicatorSleepTime;
    // Without this flag Update ignores hideAt_, so a marker woken by OnWake alone has no deadline.
    timed_ = true;
}

void EnvironmentalSoundIndicator::Hide() {
    timed_ = false;
    OnSleep();
}

void EnvironmentalSoundIndicator::OnWake() {
    gameObject().SetActive(true);
}

void EnvironmentalSoundIndicator::OnSleep() {
    gameObject().SetActive(false);
}

bool EnvironmentalSoundIndicator::IsShown() const {
    return gameObject().activeSelf();
}

void EnvironmentalSoundIndicator::Update() {
    if (timed_ && engine::Time::time() >= hideAt_) {
        Hide();
    }
}

}  // namespace korvel::Plovets::Gameflow::GameFx
