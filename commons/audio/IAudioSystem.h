// The game's audio as other systems hold it: the ad system mutes it around
// a video ad and the effect bus plays through it.
#pragma once

namespace korvel::Commons::Audio {

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    virtual void DeactivateAudioSystem() = 0;
    virtual void ReactivateAudioSystem() = 0;
};

}  // namespace korvel::Commons::Audio
