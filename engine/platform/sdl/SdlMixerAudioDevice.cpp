// SDL_mixer calls behind the engine's audio device.
#include "engine/platform/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"

namespace engine {

// Plays clips through SDL_mixer, using the voice number directly as the mixer channel number.
// CreateAudioDevice asks Open for 32 voices and turns a failure into a warning and a null device.
// Open starts the SDL audio subsystem and then the mixer, and the destructor takes them down in
// reverse. LoadClip wraps a decoded chunk in an AudioClip; Play starts it on a channel and notes
// it in playing_, where SetLooping reads its length.
std::unique_ptr<IAudioDevice> SdlWindowPlatform::CreateAudioDevice() {
    std::string error;
    auto device = SdlMixerAudioDevice::Open(32, error);
    if (!device) {
        Debug::LogWarning("[Audio] no sound: " + error);
        return nullptr;
    }
    return device;
}

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(int voices, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No device exists yet whose destructor would do this, so the subsystem started above is
        // given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voices);
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(voices));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int voices)
    : voices_(voices), playing_(static_cast<std::size_t>(voices), nullptr) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Channel -1 means every channel.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerAudioDevice::LoadClip(const std::filesystem::path& file,
                                                         std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_LoadWAV converts samples to the mixer's output format, so the length is worked out from
    // that format and not the file's own. With 16-bit stereo at 44100 Hz a frame takes 4 bytes,
    // and 176400 bytes last one second.
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    auto clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    clip->lengthSeconds = bytesPerFrame > 0 && frequency > 0
                              ? static_cast<float>(chunk->alen / static_cast<Uint32>(bytesPerFrame)) /
                                    static_cast<float>(frequency)
                              : 0.0f;
    // The chunk is freed when the last owner of samples lets go of it.
    clip->samples = std::shared_ptr<void>(chunk, [](void* p) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(p));
    });
    return clip;
}

namespace {
// Clamps to 0..1 before scaling to the mixer's range, where MIX_MAX_VOLUME is 128: 0.5 gives 64,
// and 1.5 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlMixerAudioDevice::Play(int voice, const AudioClip& clip, float volume, float, bool loop) {
    if (!Valid(voice) || !clip.samples) {
        return;
    }
    // A channel keeps its volume between chunks, so the new one is set before the clip starts.
    Mix_Volume(voice, MixVolume(volume));
    // The last argument counts extra passes: -1 repeats without end, 0 plays once.
    Mix_PlayChannel(voice, static_cast<Mix_Chunk*>(clip.samples.get()), loop ? -1 : 0);
    playing_[static_cast<std::size_t>(voice)] = &clip;
}

void SdlMixerAudioDevice::Stop(int voice) {
    if (Valid(voice)) {
        Mix_HaltChannel(voice);
    }
}

void SdlMixerAudioDevice::SetVolume(int voice, float volume) {
    if (Valid(voice)) {
        Mix_Volume(voice, MixVolume(volume));
    }
}

void SdlMixerAudioDevice::SetLooping(int voice, bool loop) {
    // The mixer cannot change a playing chunk's loop count; ending a loop
    // lets the current pass finish by letting it expire after its length.
    if (!Valid(voice) || loop || Mix_Playing(voice) == 0) {
        return;
    }
    const AudioClip* clip = playing_[static_cast<std::size_t>(voice)];
    if (clip != nullptr) {
        Mix_ExpireChannel(voice, static_cast<int>(clip->lengthSeconds * 1000.0f));
    }
}

bool SdlMixerAudioDevice::IsPlaying(int voice) const {
    return Valid(voice) && Mix_Playing(voice) != 0;
}

// Pausing keeps each channel's position, so sounds go on where they stopped. Mix_Playing still
// counts paused channels, so IsPlaying stays true for them.
void SdlMixerAudioDevice::SetOutputActive(bool active) {
    if (active) {
        Mix_Resume(-1);
    } else {
        Mix_Pause(-1);
    }
}

}  // namespace engine
