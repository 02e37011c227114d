// A component that plays one clip at a time on a voice of the audio
// device, through a group of the audio module's mixer. Its volume and pitch
// are multiplied by its group's gain and pitch every frame, so a mixer
// change reaches sounds already playing. The 3D settings are kept for the
// device; the desktop devices play every sound in 2D.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioModule;

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string outputGroup;
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    bool bypassListenerEffects = false;
    float spatialBlend = 0.0f;
    float spread = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float dopplerLevel = 1.0f;
    int rolloffMode = 0;

    void Play();
    // Starts after `seconds` of real time; not playing until then.
    void PlayDelayed(float seconds);
    void Stop();
    // Also switches looping on a sound already playing.
    void SetLoop(bool looping);
    [[nodiscard]] bool isPlaying() const;
    // The device voice this source plays on; -1 when every voice was taken.
    [[nodiscard]] int Voice() const { return voice_; }

private:
    friend class AudioModule;
    void StartNow();
    void Refresh();

    AudioModule* module_ = nullptr;
    int voice_ = -1;
    bool pending_ = false;
    double startAt_ = 0.0;
    float lastPitch_ = 1.0f;
};

}  // namespace engine
