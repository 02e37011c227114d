// The game's one audio system: named library sounds played on a fixed pool
// of channels, as one-shots (delayed, positioned, with an end callback) or
// as loops kept by a handle, and the two master mutes applied to the mixer
// ("MasterSfxVolume", "MasterBgmVolume": -80 dB muted, 0 otherwise). Its
// scene object holds the channels and steps it each frame; the system itself
// is shared by the effect bus, the sound handlers and the ad system. No
// channel is made after Initialize: a play with every channel busy is
// dropped with a warning.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/audio/AudioChannel.h"
#include "commons/audio/AudioSystemParameters.h"
#include "commons/audio/IAudioSystem.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Audio {

class AudioSystem final : public IAudioSystem, public std::enable_shared_from_this<AudioSystem> {
public:
    static constexpr const char* MASTERSFXVOLUMEID = "MasterSfxVolume";
    static constexpr const char* MASTERBGMVOLUMEID = "MasterBgmVolume";

    // Makes the system and its scene object, kept across scene loads; the
    // clips are read from assetsFolder / parameters.clipFolder. While
    // another system lives, warns "Multiple Audio Systems detected.
    // Removing the latter" and returns null.
    static std::shared_ptr<AudioSystem> Create(AudioSystemParameters parameters,
                                               std::filesystem::path assetsFolder);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static std::shared_ptr<AudioSystem> Instance() { return instance_.lock(); }

    // Once, by the effect bus: library, clips, channels.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    void Play(const std::string& clipName, engine::Vector3 position = {}, float delay = 0.0f,
              float soundLevelOverride = 1.0f, std::function<void()> onDone = {},
              float pitchLevelOverride = 1.0f, int entryClipIndex = -1);
    // The loop's handle, -1 when no channel was free or the name is unknown.
    int StartLoop(const std::string& clipName, engine::Transform* attachedRoot = nullptr,
                  float soundLevelOverride = 1.0f, engine::Vector3 position = {},
                  float pitchOverride = 1.0f);
    void UpdateLoop(int guid, std::optional<float> soundLevel, std::optional<float> pitchLevel);
    void StopLoop(int guid, bool immediate);

    bool IsSfxMuted() const override { return isSfxMuted_; }
    void SetIsSfxMuted(bool muted) override;
    bool IsBgmMuted() const override { return isBgmMuted_; }
    void SetIsBgmMuted(bool muted) override;
    [[nodiscard]] bool IsDeviceMuted() const { return isDeviceMuted_; }
    void ResetSystem() override;
    void DeactivateAudioSystem() override {}
    void ReactivateAudioSystem() override;
    void SfxStateToggle() override { SetIsSfxMuted(!isSfxMuted_); }
    void SetSfxState(bool isActive) override { SetIsSfxMuted(!isActive); }
    void BgmStateToggle() override { SetIsBgmMuted(!isBgmMuted_); }
    void SetBgmState(bool isActive) override { SetIsBgmMuted(!isActive); }
    void SetAudioSystemStateActivated(bool isActive);

    // The instance's states and switches; nothing without an instance.
    static bool GetSfxMuteState();
    static bool GetBgmMuteState();
    static void ToggleSfxState();
    static void ToggleBgmState();
    static void SetCurrentSfxState(bool isActive);
    static void SetCurrentBgmState(bool isActive);

    Library& GetLibrary() { return parameters_.library; }
    const AudioSystemParameters& Parameters() const { return parameters_; }
    engine::GameObject* SceneObject() const { return object_.Get(); }
    // Channels in use: busy one-shots and loops.
    [[nodiscard]] int BusyCount() const { return static_cast<int>(busies_.size()); }
    [[nodiscard]] int LoopCount() const { return static_cast<int>(loops_.size()); }
    [[nodiscard]] int AvailableCount() const { return static_cast<int>(availableChannels_.size()); }
    [[nodiscard]] int MaxInuseChannelCount() const { return maxInuseChannelCount_; }
    const std::vector<engine::Handle<AudioChannel>>& AllChannels() const { return allChannels_; }
    // The warnings the clip loading gave.
    const std::vector<std::string>& LoadWarnings() const { return loadWarnings_; }

    engine::Event<> OnUpdate;
    engine::Event<> OnFixedUpdate;

    // The scene object's frame steps.
    void UpdateFrame();
    void LateUpdateFrame();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    AudioSystem(Key, AudioSystemParameters parameters, std::filesystem::path assetsFolder);

private:
    AudioChannel* TakeChannel();
    Entry* FindEntry(const std::string& clipName);
    void OnChannelBecameAvailable(int id, bool wasLooping);
    void ApplyMute(const char* parameter, bool muted);

    static inline std::weak_ptr<AudioSystem> instance_;

    AudioSystemParameters parameters_;
    std::filesystem::path assetsFolder_;
    engine::Handle<engine::GameObject> object_;
    std::vector<engine::Handle<AudioChannel>> allChannels_;
    std::deque<engine::Handle<AudioChannel>> availableChannels_;
    std::map<int, engine::Handle<AudioChannel>> busies_;
    std::map<int, engine::Handle<AudioChannel>> loops_;
    std::vector<std::string> loadWarnings_;
    int maxInuseChannelCount_ = 0;
    bool hasPendingSoundResetRequest_ = false;
    bool isSfxMuted_ = false;
    bool isBgmMuted_ = false;
    bool isDeviceMuted_ = false;
    bool initialized_ = false;
};

}  // namespace korvel::Commons::Audio
