// The recording device's journal and its voices' clocks.
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/WavFile.h"

namespace engine {

namespace {
// Journals device calls in arrival order while keeping just enough state per voice to answer
// IsPlaying and VolumeOf. Play stores an end time, Advance moves the clock, and IsPlaying compares
// the two, so no step marks a clip as finished. A voice number out of range changes no voice
// state.
RecordingAudioDevice::Call MakeCall(RecordingAudioDevice::Call::Kind kind, int voice,
                                    std::string clip = {}, float volume = 0.0f,
                                    float pitch = 1.0f, bool flag = false) {
    RecordingAudioDevice::Call call;
    call.kind = kind;
    call.voice = voice;
    call.clip = std::move(clip);
    call.volume = volume;
    call.pitch = pitch;
    call.flag = flag;
    return call;
}
}  // namespace

std::shared_ptr<AudioClip> RecordingAudioDevice::LoadClip(const std::filesystem::path& file,
                                                          std::string& error) {
    auto info = WavFile::ReadInfo(file, error);
    if (!info) {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // The name is the file name without folder or extension, and it is what the journal records
    // for a Play.
    clip->name = file.stem().string();
    clip->lengthSeconds = static_cast<float>(info->LengthSeconds());
    return clip;
}

RecordingAudioDevice::Voice* RecordingAudioDevice::At(int voice) {
    if (voice < 0 || voice >= VoiceCount()) {
        return nullptr;
    }
    return &voices_[static_cast<std::size_t>(voice)];
}

// Shares the range check with the overload above; the cast writes nothing, and the result is const
// again for the caller.
const RecordingAudioDevice::Voice* RecordingAudioDevice::At(int voice) const {
    return const_cast<RecordingAudioDevice*>(this)->At(voice);
}

void RecordingAudioDevice::Play(int voice, const AudioClip& clip, float volume, float pitch,
                                bool loop) {
    // Journaled before the range check, so a Play on a voice that does not exist still shows up in
    // Calls and PlayedClips.
    calls_.push_back(MakeCall(Call::Kind::Play, voice, clip.name, volume, pitch, loop));
    if (Voice* v = At(voice)) {
        *v = {true, loop, now_ + clip.lengthSeconds, volume};
    }
}

void RecordingAudioDevice::Stop(int voice) {
    calls_.push_back(MakeCall(Call::Kind::Stop, voice));
    if (Voice* v = At(voice)) {
        // Only the active flag is cleared, so VolumeOf still reports the last volume after a stop.
        v->active = false;
    }
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    Voice* v = At(voice);
    // AudioSource::Refresh sends the volume every frame; dropping equal values keeps the journal
    // to real changes. The exact float comparison suits this, as unchanged inputs give the same
    // product.
    if (v == nullptr || v->volume == volume) {
        return;
    }
    v->volume = volume;
    calls_.push_back(MakeCall(Call::Kind::Volume, voice, {}, volume));
}

void RecordingAudioDevice::SetPitch(int voice, float pitch) {
    calls_.push_back(MakeCall(Call::Kind::Pitch, voice, {}, 0.0f, pitch));
}

void RecordingAudioDevice::SetLooping(int voice, bool loop) {
    calls_.push_back(MakeCall(Call::Kind::Looping, voice, {}, 0.0f, 1.0f, loop));
    if (Voice* v = At(voice)) {
        v->loop = loop;
    }
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    const Voice* v = At(voice);
    // The end is exclusive: a 1.5 second clip started at 2.0 has endsAt 3.5 and no longer plays
    // when now_ is 3.5. A looping voice ignores endsAt, so switching its loop off after that time
    // ends it at once.
    return v != nullptr && v->active && (v->loop || now_ < v->endsAt);
}

void RecordingAudioDevice::SetOutputActive(bool active) {
    outputActive_ = active;
    calls_.push_back(MakeCall(Call::Kind::Output, -1, {}, 0.0f, 1.0f, active));
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
    std::vector<std::string> played;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Play) {
            played.push_back(call.clip);
        }
    }
    return played;
}

float RecordingAudioDevice::VolumeOf(int voice) const {
    const Voice* v = At(voice);
    return v != nullptr ? v->volume : 0.0f;
}

}  // namespace engine
