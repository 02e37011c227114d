// The audio module's frame step, voice table and clip cache.
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// Shares the audio device's limited voices among the attached sources and drives them once a frame
// after the late updates. Attach gives a source a voice index, or -1 when it must stay silent, and
// Detach frees it; voicesInUse_ has one entry per device voice. Step advances the module's clock,
// the device and the mixer before it touches the sources. The module holds plain pointers to
// sources, so each must detach before it is destroyed.
AudioModule::AudioModule(Engine& engine) {
    device_ = engine.platform().CreateAudioDevice();
    // The platform may offer no device; the fallback keeps device_ non-null, which the other
    // methods rely on.
    if (!device_) {
        device_ = std::make_unique<RecordingAudioDevice>();
    }
    voicesInUse_.assign(static_cast<std::size_t>(device_->VoiceCount()), false);
    frame_ = engine.Phase(FramePhase::AfterLateUpdate).SubscribeScoped([this](Engine& e) {
        // Unscaled time keeps sounds and glides running at normal speed when game time is slowed
        // or stopped.
        Step(e.clock().unscaledDeltaTime());
    });
}

AudioModule::~AudioModule() {
    // Sources may outlive the module, so their link back to it is cleared.
    for (AudioSource* source : sources_) {
        source->module_ = nullptr;
        source->voice_ = -1;
    }
}

AudioModule& AudioModule::Current() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[Audio] there is no running engine to play sounds");
    }
    return engine->Service<AudioModule>();
}

void AudioModule::SetDevice(std::unique_ptr<IAudioDevice> device) {
    device_ = std::move(device);
    // Cached clips hold samples that only the device which decoded them can read.
    clips_.clear();
    voicesInUse_.assign(static_cast<std::size_t>(device_->VoiceCount()), false);
    std::size_t next = 0;
    for (AudioSource* source : sources_) {
        // Voices are dealt anew in the order of attachment: three sources on a device with two
        // voices get 0, 1 and -1.
        source->voice_ = next < voicesInUse_.size() ? static_cast<int>(next) : -1;
        if (next < voicesInUse_.size()) {
            voicesInUse_[next++] = true;
        }
    }
}

std::shared_ptr<AudioClip> AudioModule::LoadClip(const std::filesystem::path& file,
                                                 std::string& error) {
    auto cached = clips_.find(file);
    if (cached != clips_.end()) {
        return cached->second;
    }
    auto clip = device_->LoadClip(file, error);
    // Failures are not cached, so a later call tries the file again.
    if (clip) {
        clips_.emplace(file, clip);
    }
    return clip;
}

int AudioModule::Attach(AudioSource& source) {
    sources_.push_back(&source);
    // Takes the lowest free voice: with 0 and 2 in use, the result is 1. A source that gets none
    // stays listed and is still stepped.
    for (std::size_t voice = 0; voice < voicesInUse_.size(); ++voice) {
        if (!voicesInUse_[voice]) {
            voicesInUse_[voice] = true;
            return static_cast<int>(voice);
        }
    }
    Debug::LogWarning("[Audio] every voice of the audio device is taken; " +
                      source.gameObject().name() + " stays silent");
    return -1;
}

void AudioModule::Detach(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
    // Silent sources hold -1 and have nothing to free. The voice is stopped before it is released,
    // so its next owner does not inherit the sound.
    if (source.voice_ >= 0 && static_cast<std::size_t>(source.voice_) < voicesInUse_.size()) {
        device_->Stop(source.voice_);
        voicesInUse_[static_cast<std::size_t>(source.voice_)] = false;
    }
}

void AudioModule::Step(double seconds) {
    // The clock moves first, so a start time reached within this frame is honoured now: at 0.98
    // with a step of 0.03, a source due at 1.0 starts.
    now_ += seconds;
    device_->Advance(seconds);
    mixer_.Step(static_cast<float>(seconds));
    for (AudioSource* source : sources_) {
        if (source->pending_ && now_ >= source->startAt_) {
            source->StartNow();
        } else {
            source->Refresh();
        }
    }
}

}  // namespace engine
