// One voice of the audio system: a child object with an audio source that
// plays one library entry at a time. While it plays a one-shot it checks
// each frame whether the sound has ended; when it ends or is stopped, it
// goes back under its default parent and tells the system through its stop
// callback (its id and whether it was looping).
#pragma once

#include <functional>
#include <string>

#include "commons/audio/Entry.h"
#include "commons/audio/PositionalAudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Audio {

class AudioChannel final : public engine::Component {
public:
    using StopCallback = std::function<void(int channelId, bool wasLooping)>;

    void Setup(std::string name, engine::Transform& defaultRoot,
               PositionalAudioSettings defaultSettings, StopCallback onStopped);

    // False, with the error "[Channel] the entry has no clips" logged, when
    // the entry has nothing to play. index -1: the entry's next take.
    bool SetToClip(Entry& entry, engine::Vector3 worldPosition, float soundLevelOverride,
                   float pitchOverride, int index);
    void StartPlaying(float delay);
    void StartLoop(engine::Transform* attachedRoot);
    void Stop(bool isImmediate);
    void SetCallback(std::function<void()> onDone) { callback_ = std::move(onDone); }
    // The end callback once, cleared first.
    void RunCallback();
    void UpdateLevel(float level);
    void UpdatePitch(float pitch);

    [[nodiscard]] Entry* NowPlaying() const { return nowPlaying_; }
    [[nodiscard]] bool IsBusy() const { return isBusy_; }
    [[nodiscard]] bool IsLooping() const { return isLooping_; }
    [[nodiscard]] bool HasCallback() const { return static_cast<bool>(callback_); }
    [[nodiscard]] bool IsDelayed() const { return isDelayed_; }
    [[nodiscard]] int GuId() const { return gameObject().GetInstanceID(); }
    [[nodiscard]] engine::AudioSource& Source() const;

protected:
    void Update() override;

private:
    void HasFinishedPlaying();

    std::string channelName_;
    engine::Handle<engine::AudioSource> source_;
    engine::Handle<engine::Transform> defaultRoot_;
    PositionalAudioSettings defaultSettings_;
    StopCallback onChannelStopped_;
    std::function<void()> callback_;
    Entry* nowPlaying_ = nullptr;
    bool isDelayed_ = false;
    bool isBusy_ = false;
    bool isLooping_ = false;
    bool checking_ = false;
};

}  // namespace korvel::Commons::Audio
