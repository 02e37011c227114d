// Forwarding the frame to the audio system.
#include "commons/audio/AudioSystemDriver.h"

#include "commons/audio/AudioSystem.h"

namespace korvel::Commons::Audio {

void AudioSystemDriver::Update() {
    if (auto system = system_.lock()) {
        system->UpdateFrame();
    }
}

void AudioSystemDriver::LateUpdate() {
    if (auto system = system_.lock()) {
        system->LateUpdateFrame();
    }
}

}  // namespace korvel::Commons::Audio
