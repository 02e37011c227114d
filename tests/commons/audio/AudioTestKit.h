// An audio system over a library of silent clips, in a running headless
// engine with the recording device: what the audio, effect and sound
// handler tests play through.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/audio/AudioSystem.h"
#include "tests/engine/audio/SilentWav.h"

namespace audio_test {

inline korvel::Commons::Audio::Entry MakeEntry(std::string name, std::string output = "Sfx",
                                               std::vector<std::string> alternates = {}) {
    korvel::Commons::Audio::Entry entry;
    entry.clip = name + ".wav";
    entry.name = std::move(name);
    entry.output = std::move(output);
    entry.alternates.clips = std::move(alternates);
    return entry;
}

class AudioKit : public EngineKit {
public:

    // Writes the clips (name, seconds) and makes a system over entries
    // named after them, with `channels` channels, initialised.
    std::shared_ptr<korvel::Commons::Audio::AudioSystem> MakeSystem(
        const std::vector<std::pair<std::string, float>>& clips, float channels = 4.0f,
        std::vector<korvel::Commons::Audio::Entry> extra = {}) {
        std::filesystem::create_directories(folder.Path() / "Audio");
        korvel::Commons::Audio::AudioSystemParameters parameters;
        parameters.audioChannelCount = channels;
        parameters.mixerGroups["Sfx"] = {{"MasterSfxVolume"}, ""};
        parameters.mixerGroups["Bgm"] = {{"MasterBgmVolume"}, "BgmPitch"};
        for (const auto& [name, seconds] : clips) {
            WriteWav(folder.Path() / "Audio" / (name + ".wav"), seconds);
            parameters.library.entries.push_back(MakeEntry(name, name.rfind("Music", 0) == 0 ? "Bgm" : "Sfx"));
        }
        for (auto& entry : extra) {
            parameters.library.entries.push_back(std::move(entry));
        }
        auto system = korvel::Commons::Audio::AudioSystem::Create(parameters, folder.Path());
        system->Initialize();
        return system;
    }

};

}  // namespace audio_test
