// The sound card through SDL2_mixer: one mixer channel per voice, clips
// decoded by Mix_LoadWAV (WAV and OGG). Pitch is not supported by the
// mixer and is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class SdlMixerAudioDevice final : public IAudioDevice {
public:
    // Null, with the reason in `error`, when no audio device can be opened.
    static std::unique_ptr<SdlMixerAudioDevice> Open(int voices, std::string& error);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file,
                                        std::string& error) override;
    int VoiceCount() const override { return voices_; }
    void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int, float) override {}
    void SetLooping(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    void SetOutputActive(bool active) override;

private:
    explicit SdlMixerAudioDevice(int voices);
    bool Valid(int voice) const { return voice >= 0 && voice < voices_; }

    int voices_;
    // Which clip each voice plays, to restart it when looping is switched on.
    std::vector<const AudioClip*> playing_;
};

}  // namespace engine
