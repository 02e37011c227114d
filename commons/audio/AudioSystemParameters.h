// How the game's audio system is set up: its channel count, the listener's
// tag, the default 3D settings, the mixer's groups and the sound library
// with the folder its clip files are in (relative to the assets folder).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/audio/Library.h"
#include "commons/audio/PositionalAudioSettings.h"

namespace korvel::Commons::Audio {

struct MixerGroupParameters {
    std::vector<std::string> volumeParameters;
    std::string pitchParameter;

    template <class V>
    void Fields(V& v) {
        v("volumeParameters", volumeParameters);
        v("pitchParameter", pitchParameter);
    }
};

struct AudioSystemParameters {
    static constexpr const char* TypeName = "korvel.Commons.Audio.AudioSystemParameters";

    float audioChannelCount = 16.0f;
    std::string earTagTarget;
    PositionalAudioSettings positionalAudioSettings;
    std::map<std::string, MixerGroupParameters> mixerGroups;
    // Mixer parameters and their values at start.
    std::map<std::string, float> mixerParameters;
    std::string clipFolder = "Audio";
    Library library;

    template <class V>
    void Fields(V& v) {
        v("audioChannelCount", audioChannelCount);
        v("earTagTarget", earTagTarget);
        v("positionalAudioSettings", positionalAudioSettings);
        v("mixerGroups", mixerGroups);
        v("mixerParameters", mixerParameters);
        v("clipFolder", clipFolder);
        v("library", library);
    }
};

}  // namespace korvel::Commons::Audio
