// The other takes of a library entry and the order they are played in:
// Random draws a slot every time, Shuffle repeats one shuffled cycle,
// Sequential goes round in order. Slot -1 stands for the entry's main clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace korvel::Commons::Audio {

struct AlternateSoundpack {
    enum class Type : std::int32_t { Random = 0, Shuffle = 1, Sequential = 2 };

    Type type = Type::Sequential;
    // Clip files, relative to the library's folder.
    std::vector<std::string> clips;

    // Run time: the loaded clips (null where a file could not be read).
    std::vector<std::shared_ptr<const engine::AudioClip>> loaded;
    std::vector<int> indices;
    int lastIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("clips", clips);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(clips.size()); }
    void Initialize();
    // An alternate, or null for the main clip (also when there are none).
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> TryGet();
};

}  // namespace korvel::Commons::Audio
