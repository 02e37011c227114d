// The engine's audio service: one device (the platform's, or the
// recording device when the platform has none), one mixer, the clips loaded
// so far and every live audio source. Once a frame, after the tweens, it
// advances the device's clock and the mixer's glides, starts delayed sounds
// that are due, and re-applies each playing source's mixed volume and pitch.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;
class AudioSource;

class AudioModule {
public:
    explicit AudioModule(Engine& engine);
    ~AudioModule();
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // The running engine's module; throws std::logic_error without an engine.
    static AudioModule& Current();

    IAudioDevice& Device() { return *device_; }
    AudioMixer& Mixer() { return mixer_; }
    // Replaces the device (tests, a platform that opens its device late).
    void SetDevice(std::unique_ptr<IAudioDevice> device);

    // The clip in file, loaded once; null with the reason in `error`.
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string& error);

    double Now() const { return now_; }
    void Step(double seconds);

private:
    friend class AudioSource;
    int Attach(AudioSource& source);
    void Detach(AudioSource& source);

    std::unique_ptr<IAudioDevice> device_;
    AudioMixer mixer_;
    std::map<std::filesystem::path, std::shared_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    std::vector<bool> voicesInUse_;
    double now_ = 0.0;
    Subscription frame_;
};

}  // namespace engine
