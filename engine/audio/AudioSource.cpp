// Playing, stopping and mixing one source.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"

namespace engine {

// Gives each source one device voice, claimed from the module on construction and handed back on
// destruction. Playback calls go straight to the device on that voice, and a null module_ or a
// voice_ of -1 makes them skip it. PlayDelayed only records a due time and leaves the start to the
// module, while Refresh re-sends the mix to a sound that is already playing.
AudioSource::AudioSource() {
    module_ = &AudioModule::Current();
    voice_ = module_->Attach(*this);
}

AudioSource::~AudioSource() {
    if (module_ != nullptr) {
        module_->Detach(*this);
    }
}

void AudioSource::Play() {
    pending_ = false;
    StartNow();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0.0f) {
        Play();
        return;
    }
    if (module_ == nullptr) {
        return;
    }
    // Silences the current clip, so isPlaying stays false through the delay.
    if (voice_ >= 0) {
        module_->Device().Stop(voice_);
    }
    pending_ = true;
    startAt_ = module_->Now() + seconds;
}

void AudioSource::StartNow() {
    pending_ = false;
    if (module_ == nullptr || voice_ < 0 || !clip) {
        return;
    }
    const AudioMixer& mixer = module_->Mixer();
    // Remembered so that Refresh sends a pitch only when the mixed value has changed.
    lastPitch_ = pitch * mixer.PitchOf(outputGroup);
    module_->Device().Play(voice_, *clip, volume * mixer.GainOf(outputGroup), lastPitch_, loop);
}

void AudioSource::Stop() {
    pending_ = false;
    if (module_ != nullptr && voice_ >= 0) {
        module_->Device().Stop(voice_);
    }
}

void AudioSource::SetLoop(bool looping) {
    loop = looping;
    // Only a sounding voice is told: the recording device would count an ended clip as playing
    // again once its loop flag is set.
    if (module_ != nullptr && voice_ >= 0 && module_->Device().IsPlaying(voice_)) {
        module_->Device().SetLooping(voice_, looping);
    }
}

bool AudioSource::isPlaying() const {
    return module_ != nullptr && voice_ >= 0 && module_->Device().IsPlaying(voice_);
}

void AudioSource::Refresh() {
    if (!isPlaying()) {
        return;
    }
    const AudioMixer& mixer = module_->Mixer();
    module_->Device().SetVolume(voice_, volume * mixer.GainOf(outputGroup));
    const float mixedPitch = pitch * mixer.PitchOf(outputGroup);
    if (mixedPitch != lastPitch_) {
        module_->Device().SetPitch(voice_, mixedPitch);
    }
    lastPitch_ = mixedPitch;
}

}  // namespace engine
