// A channel's plays, loops, stops and end check.
#include "commons/audio/AudioChannel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::Audio {

// Runs one reusable audio source through play after play. SetToClip gives the source a take and
// its levels, then StartPlaying or StartLoop starts it. The end of a one-shot, seen in Update, and
// a call to Stop both lead to HasFinishedPlaying, which clears the state and reports to the stop
// callback. Setup must come first, since the other methods use the source it finds or adds.
void AudioChannel::Setup(std::string name, engine::Transform& defaultRoot,
                         PositionalAudioSettings defaultSettings, StopCallback onStopped) {
    channelName_ = std::move(name);
    defaultRoot_ = &defaultRoot;
    defaultSettings_ = defaultSettings;
    onChannelStopped_ = std::move(onStopped);
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        source = &gameObject().AddComponent<engine::AudioSource>();
    }
    source->playOnAwake = false;
    source->loop = false;
    source_ = source;
}

engine::AudioSource& AudioChannel::Source() const {
    return *source_.Get();
}

bool AudioChannel::SetToClip(Entry& entry, engine::Vector3 worldPosition,
                             float soundLevelOverride, float pitchOverride, int index) {
    // GetIndexed throws for an index above the number of alternates; at this point neither the
    // source nor nowPlaying_ has been touched.
    auto clip = index == -1 ? entry.GetNext() : entry.GetIndexed(index);
    if (!clip) {
        // A clip file that could not be read was named when the library
        // loaded; only an entry that names no clip at all is an error here.
        if (entry.clip.empty() && entry.alternates.clips.empty()) {
            engine::Debug::LogError("[Channel] the entry has no clips");
        }
        return false;
    }
    engine::AudioSource& source = Source();
    // The channel is reused, so the flat settings are restored first; otherwise a flat sound would
    // keep the blend and pause behaviour of a positional one played before it.
    source.ignoreListenerPause = true;
    source.bypassListenerEffects = true;
    source.spatialBlend = 0.0f;
    nowPlaying_ = &entry;
    if (entry.isPositional) {
        const PositionalAudioSettings& settings =
            entry.hasCustom3DSettings ? entry.positionalAudioSettings : defaultSettings_;
        source.ignoreListenerPause = false;
        source.bypassListenerEffects = false;
        transform().SetPosition(worldPosition);
        source.spatialBlend = settings.spatialBlend;
        source.spread = settings.spread;
        source.rolloffMode = settings.rolloffMode;
        source.minDistance = settings.minDistance;
        source.maxDistance = settings.maxDistance;
        source.dopplerLevel = settings.dopplerLevel;
    }
    source.pitch = pitchOverride;
    source.volume = entry.volume * soundLevelOverride;
    source.clip = std::move(clip);
    source.outputGroup = entry.output;
    return true;
}

void AudioChannel::StartPlaying(float delay) {
    engine::AudioSource& source = Source();
    source.loop = false;
    const std::string clipName = source.clip ? source.clip->name : std::string();
    if (delay > 0.0f) {
        // The source does not count as playing until the delay has run out, and without this flag
        // Update would take that wait for the end of the sound.
        isDelayed_ = true;
        source.PlayDelayed(delay);
        gameObject().SetName("[Busy] " + channelName_ + " playing (delayed):" + clipName);
    } else {
        source.Play();
        gameObject().SetName("[Busy] " + channelName_ + " playing:" + clipName);
    }
    isBusy_ = true;
    checking_ = true;
}

void AudioChannel::StartLoop(engine::Transform* attachedRoot) {
    engine::AudioSource& source = Source();
    if (attachedRoot != nullptr) {
        transform().SetParent(attachedRoot, false);
    }
    source.loop = true;
    gameObject().SetName("[Busy] " + channelName_ + " playing:" +
                         (source.clip ? source.clip->name : std::string()));
    source.Play();
    isBusy_ = true;
    // checking_ stays false, so Update does not end a loop; it runs until Stop.
    isLooping_ = true;
}

void AudioChannel::Update() {
    if (!checking_) {
        return;
    }
    if (isDelayed_) {
        if (Source().isPlaying()) {
            isDelayed_ = false;
        }
        // The end check begins on the frame after the sound was first seen playing.
        return;
    }
    if (!Source().isPlaying()) {
        HasFinishedPlaying();
    }
}

void AudioChannel::Stop(bool isImmediate) {
    if (isImmediate) {
        Source().Stop();
    }
    // Without isImmediate the source is only kept from repeating, yet the channel reports itself
    // finished at once.
    Source().SetLoop(false);
    isDelayed_ = false;
    HasFinishedPlaying();
}

void AudioChannel::HasFinishedPlaying() {
    checking_ = false;
    gameObject().SetName(channelName_);
    // Kept before the reset, because the system chooses its loop or one-shot table by this value.
    const bool wasLooping = isLooping_;
    isLooping_ = false;
    isBusy_ = false;
    // A loop may have been attached to another object, and the channel must not stay tied to it
    // once it is free.
    if (auto* root = defaultRoot_.Get(); root != nullptr && transform().parent() != root) {
        transform().SetParent(root, false);
    }
    if (onChannelStopped_) {
        onChannelStopped_(GuId(), wasLooping);
    }
}

void AudioChannel::RunCallback() {
    // Taken out before the call, so a new callback set from inside it is kept and not wiped
    // afterwards.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) {
        callback();
    }
}

void AudioChannel::UpdateLevel(float level) {
    if (nowPlaying_ != nullptr) {
        // The level scales the entry's own volume: an entry at 0.5 with level 0.8 plays at 0.4.
        Source().volume = nowPlaying_->volume * level;
    }
}

void AudioChannel::UpdatePitch(float pitch) {
    Source().pitch = pitch;
}

}  // namespace korvel::Commons::Audio
