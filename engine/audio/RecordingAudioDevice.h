// The silent audio device of headless runs and tests: it reads clip files
// as a real device would (so a broken clip fails the same way), plays
// nothing, and keeps a journal of every play, stop and volume change. A
// voice counts as playing for its clip's length of advanced time, or until
// stopped when it loops.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class RecordingAudioDevice final : public IAudioDevice {
public:
    struct Call {
        enum class Kind { Play, Stop, Volume, Pitch, Looping, Output };
        Kind kind = Kind::Play;
        int voice = -1;
        std::string clip;  // Play: the clip's name
        float volume = 0.0f;
        float pitch = 1.0f;
        bool flag = false;  // Play and Looping: looping; Output: active
    };

    explicit RecordingAudioDevice(int voices = 32) : voices_(static_cast<std::size_t>(voices)) {}

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file,
                                        std::string& error) override;
    int VoiceCount() const override { return static_cast<int>(voices_.size()); }
    void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLooping(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    void SetOutputActive(bool active) override;
    void Advance(double seconds) override { now_ += seconds; }

    const std::vector<Call>& Calls() const { return calls_; }
    // The names of the clips started, in order.
    std::vector<std::string> PlayedClips() const;
    void ClearCalls() { calls_.clear(); }
    bool IsOutputActive() const { return outputActive_; }
    // The volume a voice was last given, 0 when it never played.
    float VolumeOf(int voice) const;

private:
    struct Voice {
        bool active = false;
        bool loop = false;
        double endsAt = 0.0;
        float volume = 0.0f;
    };
    Voice* At(int voice);
    const Voice* At(int voice) const;

    std::vector<Voice> voices_;
    std::vector<Call> calls_;
    double now_ = 0.0;
    bool outputActive_ = true;
};

}  // namespace engine
