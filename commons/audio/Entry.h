// One named sound of the audio library: its main clip, the takes that
// alternate with it, its volume, the mixer group it plays into and whether
// it sounds from a place in the world. Two entries are equal when their
// names are.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/audio/AlternateSoundpack.h"
#include "commons/audio/PositionalAudioSettings.h"
#include "engine/audio/AudioClip.h"

namespace korvel::Commons::Audio {

struct Entry {
    std::string name;
    // The main clip's file, relative to the library's folder.
    std::string clip;
    float volume = 1.0f;
    std::string output;
    bool isPositional = false;
    bool hasCustom3DSettings = false;
    AlternateSoundpack alternates;
    PositionalAudioSettings positionalAudioSettings;

    // Run time.
    std::shared_ptr<const engine::AudioClip> mainClip;
    bool hasAlternates = false;
    bool hasInitialized = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("volume", volume);
        v("output", output);
        v("isPositional", isPositional);
        v("hasCustom3DSettings", hasCustom3DSettings);
        v("alternates", alternates);
        v("positionalAudioSettings", positionalAudioSettings);
    }

    // The next take to play: an alternate in the pack's order, else the main clip.
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> GetNext();
    // 0 the main clip, i >= 1 alternate i - 1; beyond the alternates throws
    // std::out_of_range "Clip index is bigger than clip lenght.".
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> GetIndexed(int index);

    friend bool operator==(const Entry& a, const Entry& b) { return a.name == b.name; }

private:
    void InitializeOnce();
};

}  // namespace korvel::Commons::Audio

template <>
struct std::hash<korvel::Commons::Audio::Entry> {
    std::size_t operator()(const korvel::Commons::Audio::Entry& entry) const noexcept {
        return std::hash<std::string>{}(entry.name);
    }
};
