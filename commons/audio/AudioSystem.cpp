// Channel pool, plays, loops, mutes and the output restart.
#include "commons/audio/AudioSystem.h"

#include <stdexcept>

#include "commons/audio/AudioSystemDriver.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace korvel::Commons::Audio {

// Lends pooled channels to plays and loops and takes them back when they end. Create registers the
// instance and its scene object; Initialize must follow before a sound can play, because it loads
// the clips and fills the pool. A play finds its entry, takes a channel from the front of the
// queue and records it by id in busies_ or loops_. When the channel reports its end,
// OnChannelBecameAvailable drops the record and queues the channel at the back.
std::shared_ptr<AudioSystem> AudioSystem::Create(AudioSystemParameters parameters,
                                                 std::filesystem::path assetsFolder) {
    // A system whose scene object went with an ended run no longer counts.
    if (auto existing = instance_.lock(); existing && existing->object_.Get() != nullptr) {
        engine::Debug::LogWarning("Multiple Audio Systems detected. Removing the latter");
        return nullptr;
    }
    auto system =
        std::make_shared<AudioSystem>(Key{}, std::move(parameters), std::move(assetsFolder));
    // This reference and the driver's are both weak, so the returned pointer is what keeps the
    // system alive.
    instance_ = system;
    auto& object = engine::GameObject::Create("AudioSystem");
    engine::Object::DontDestroyOnLoad(object);
    object.AddComponent<AudioSystemDriver>(system);
    system->object_ = &object;
    auto& mixer = engine::AudioModule::Current().Mixer();
    for (const auto& [name, group] : system->parameters_.mixerGroups) {
        mixer.AddGroup(name, {group.volumeParameters, group.pitchParameter});
    }
    for (const auto& [name, value] : system->parameters_.mixerParameters) {
        mixer.SetFloat(name, value);
    }
    // Comes after the start values, so it overrides one given for the same parameter; the flag is
    // still false here, which writes 0 dB.
    system->ApplyMute(MASTERSFXVOLUMEID, system->isSfxMuted_);
    return system;
}

AudioSystem::AudioSystem(Key, AudioSystemParameters parameters, std::filesystem::path assetsFolder)
    : parameters_(std::move(parameters)), assetsFolder_(std::move(assetsFolder)) {}

AudioSystem::~AudioSystem() {
    // The handle is empty when the scene object has already gone, and then there is nothing left
    // to destroy.
    if (auto* object = object_.Get()) {
        engine::Object::Destroy(object);
    }
}

void AudioSystem::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // A desktop reports no mute switch of its own.
    isDeviceMuted_ = false;
    parameters_.library.Cache();
    loadWarnings_ = parameters_.library.Load(assetsFolder_ / parameters_.clipFolder);
    engine::GameObject* root = object_.Get();
    // The count is a float: 16 gives channels 0 to 15, and 2.5 would give three.
    for (int index = 0; static_cast<float>(index) < parameters_.audioChannelCount; ++index) {
        const std::string name = "Channel:" + std::to_string(index);
        auto& child = engine::GameObject::Create(name, root != nullptr ? &root->transform() : nullptr);
        auto& channel = child.AddComponent<AudioChannel>();
        // The stop callback holds the system weakly; a strong pointer stored in a channel would
        // keep the system alive and its destructor, which removes the scene object, from running.
        channel.Setup(name, root != nullptr ? root->transform() : child.transform(),
                      parameters_.positionalAudioSettings,
                      [weak = weak_from_this()](int id, bool wasLooping) {
                          if (auto system = weak.lock()) {
                              system->OnChannelBecameAvailable(id, wasLooping);
                          }
                      });
        availableChannels_.emplace_back(&channel);
        allChannels_.emplace_back(&channel);
    }
}

Entry* AudioSystem::FindEntry(const std::string& clipName) {
    try {
        // The pointer leads into the library itself, and the channel keeps it as its current
        // entry, so entries must stay in place while channels refer to them.
        return &parameters_.library[clipName];
    } catch (const std::out_of_range& error) {
        engine::Debug::LogError(error.what());
        return nullptr;
    }
}

AudioChannel* AudioSystem::TakeChannel() {
    // A channel destroyed with its object leaves an empty handle behind; those at the front are
    // dropped until a live one turns up.
    while (!availableChannels_.empty() && availableChannels_.front().Get() == nullptr) {
        availableChannels_.pop_front();
    }
    if (availableChannels_.empty()) {
        engine::Debug::LogWarning(
            "[AudioChannels] Not enough available channels. Please increase audio channel count");
        return nullptr;
    }
    // The channel being taken is in neither table yet, hence the added one: three one-shots and
    // one loop make this the fifth in use.
    maxInuseChannelCount_ =
        std::max(maxInuseChannelCount_, static_cast<int>(busies_.size() + loops_.size()) + 1);
    AudioChannel* channel = availableChannels_.front().Get();
    availableChannels_.pop_front();
    return channel;
}

void AudioSystem::Play(const std::string& clipName, engine::Vector3 position, float delay,
                       float soundLevelOverride, std::function<void()> onDone,
                       float pitchLevelOverride, int entryClipIndex) {
    Entry* entry = FindEntry(clipName);
    if (entry == nullptr) {
        return;
    }
    AudioChannel* channel = TakeChannel();
    if (channel == nullptr) {
        return;
    }
    // Recorded before it starts, since the end report looks the channel up here by its id.
    busies_[channel->GuId()] = channel;
    if (onDone) {
        channel->SetCallback(std::move(onDone));
    }
    bool ready = false;
    // An entryClipIndex above the number of alternates throws; ready then stays false and the
    // channel is handed back below.
    try {
        ready = channel->SetToClip(*entry, position, soundLevelOverride, pitchLevelOverride,
                                   entryClipIndex);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogError(error.what());
    }
    if (!ready) {
        // Nothing to play: the channel goes back at once, without its callback.
        busies_.erase(channel->GuId());
        // Cleared because the next play sets a callback only if it has one, and would otherwise
        // run this one at its end.
        channel->SetCallback(nullptr);
        availableChannels_.emplace_back(channel);
        return;
    }
    channel->StartPlaying(delay);
}

int AudioSystem::StartLoop(const std::string& clipName, engine::Transform* attachedRoot,
                           float soundLevelOverride, engine::Vector3 position,
                           float pitchOverride) {
    Entry* entry = FindEntry(clipName);
    if (entry == nullptr) {
        return -1;
    }
    AudioChannel* channel = TakeChannel();
    if (channel == nullptr) {
        return -1;
    }
    // An attached loop takes its root's position in place of the one passed in.
    if (attachedRoot != nullptr) {
        position = attachedRoot->position();
    }
    if (!channel->SetToClip(*entry, position, soundLevelOverride, pitchOverride, -1)) {
        // The channel is not in loops_ yet, so putting it back in the queue undoes the whole
        // attempt.
        availableChannels_.emplace_back(channel);
        return -1;
    }
    const int id = channel->GuId();
    loops_[id] = channel;
    channel->StartLoop(attachedRoot);
    return id;
}

void AudioSystem::UpdateLoop(int guid, std::optional<float> soundLevel,
                             std::optional<float> pitchLevel) {
    auto it = loops_.find(guid);
    if (it == loops_.end() || it->second.Get() == nullptr) {
        return;
    }
    // An empty optional leaves that setting as it is, so pitch and level can be changed
    // separately.
    if (pitchLevel) {
        it->second.Get()->UpdatePitch(*pitchLevel);
    }
    if (soundLevel) {
        it->second.Get()->UpdateLevel(*soundLevel);
    }
}

void AudioSystem::StopLoop(int guid, bool immediate) {
    auto it = loops_.find(guid);
    if (it == loops_.end()) {
        return;
    }
    engine::Handle<AudioChannel> channel = it->second;
    // Erased before Stop, because Stop reports back to OnChannelBecameAvailable. With no record
    // left, that call returns early and the channel is queued just once, below.
    loops_.erase(it);
    if (auto* live = channel.Get()) {
        live->Stop(immediate);
        availableChannels_.push_back(channel);
    }
}

void AudioSystem::OnChannelBecameAvailable(int id, bool wasLooping) {
    // A channel is recorded in one table only, and the flag says which; an id not found there has
    // already been dealt with by StopLoop or ResetSystem.
    auto& table = wasLooping ? loops_ : busies_;
    auto it = table.find(id);
    if (it == table.end()) {
        return;
    }
    engine::Handle<AudioChannel> channel = it->second;
    table.erase(it);
    if (auto* live = channel.Get()) {
        if (live->HasCallback()) {
            // Runs while the channel is out of both the table and the queue, so a sound started by
            // the callback takes another channel, or is dropped if none is free.
            live->RunCallback();
        }
        availableChannels_.push_back(channel);
    }
}

void AudioSystem::ResetSystem() {
    // All three are emptied first, so the report from each Stop below finds no record and the live
    // channels are queued once each. End callbacks are discarded without being run.
    loops_.clear();
    busies_.clear();
    availableChannels_.clear();
    for (const auto& channel : allChannels_) {
        if (auto* live = channel.Get()) {
            live->SetCallback(nullptr);
            live->Stop(true);
            availableChannels_.push_back(channel);
        }
    }
}

void AudioSystem::ApplyMute(const char* parameter, bool muted) {
    engine::AudioModule::Current().Mixer().SetFloat(parameter, muted ? -80.0f : 0.0f);
}

void AudioSystem::SetIsSfxMuted(bool muted) {
    isSfxMuted_ = muted;
    ApplyMute(MASTERSFXVOLUMEID, muted);
}

void AudioSystem::SetIsBgmMuted(bool muted) {
    isBgmMuted_ = muted;
    ApplyMute(MASTERBGMVOLUMEID, muted);
}

void AudioSystem::ReactivateAudioSystem() {
    // The output goes off now and comes back in the next LateUpdateFrame; several requests before
    // that step lead to a single switch back on.
    engine::AudioModule::Current().Device().SetOutputActive(false);
    hasPendingSoundResetRequest_ = true;
}

void AudioSystem::SetAudioSystemStateActivated(bool isActive) {
    if (isActive) {
        engine::AudioModule::Current().Device().SetOutputActive(true);
    }
}

void AudioSystem::UpdateFrame() {
    // Raised before the tag check, so listeners are served even when no ear tag is set.
    OnUpdate.Raise();
    if (parameters_.earTagTarget.empty()) {
        return;
    }
    if (auto* ear = engine::GameObject::FindWithTag(parameters_.earTagTarget)) {
        // The scene object follows the tagged one, and the channels parented under it move along.
        if (auto* object = object_.Get()) {
            object->transform().SetPosition(ear->transform().position());
        }
    }
}

void AudioSystem::LateUpdateFrame() {
    if (hasPendingSoundResetRequest_) {
        hasPendingSoundResetRequest_ = false;
        engine::AudioModule::Current().Device().SetOutputActive(true);
    }
}

bool AudioSystem::GetSfxMuteState() {
    auto system = Instance();
    // Without an instance the state reads as not muted.
    return system && system->IsSfxMuted();
}
bool AudioSystem::GetBgmMuteState() {
    auto system = Instance();
    return system && system->IsBgmMuted();
}
void AudioSystem::ToggleSfxState() {
    if (auto system = Instance()) {
        system->SfxStateToggle();
    }
}
void AudioSystem::ToggleBgmState() {
    if (auto system = Instance()) {
        system->BgmStateToggle();
    }
}
void AudioSystem::SetCurrentSfxState(bool isActive) {
    if (auto system = Instance()) {
        system->SetSfxState(isActive);
    }
}
void AudioSystem::SetCurrentBgmState(bool isActive) {
    if (auto system = Instance()) {
        system->SetBgmState(isActive);
    }
}

}  // namespace korvel::Commons::Audio
