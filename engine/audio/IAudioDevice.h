// The engine's audio seam: the machine's sound output as the audio module
// drives it. The SDL mixer implements it in a window run; headless runs and
// tests use the recording device, which plays nothing and writes down what
// it was asked to do.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // The clip in file, or null with the reason in `error` when it cannot be read.
    [[nodiscard]] virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file,
                                                              std::string& error) = 0;
    // How many voices can sound at once; voices are numbered from 0.
    [[nodiscard]] virtual int VoiceCount() const = 0;
    // Starts clip on voice, replacing whatever the voice played. volume 0..1.
    virtual void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLooping(int voice, bool loop) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;
    // Stops or restarts the whole output (a phone's audio session); voices
    // keep their place while the output is stopped.
    virtual void SetOutputActive(bool active) = 0;
    // Called once a frame with the real seconds that passed.
    virtual void Advance(double seconds) { (void)seconds; }
};

}  // namespace engine
