// Alternate picking.
#include "commons/audio/AlternateSoundpack.h"

#include "commons/utilities/Extensions/ListExtensions.h"
#include "engine/core/Random.h"

namespace korvel::Commons::Audio {

// Builds a cycle of slots in Initialize and steps through it in TryGet, where a null result stands
// for the main clip.
void AlternateSoundpack::Initialize() {
    indices.clear();
    lastIndex = 0;
    if (clips.empty()) {
        return;
    }
    // With two clips the slots are -1, 0 and 1, so in a cycle the main clip gets one turn in
    // three.
    indices.push_back(-1);
    for (int i = 0; i < Count(); ++i) {
        indices.push_back(i);
    }
    if (type == Type::Shuffle) {
        Extensions::ListExtensions::Shuffle(indices);
    }
}

std::shared_ptr<const engine::AudioClip> AlternateSoundpack::TryGet() {
    if (indices.empty()) {
        return nullptr;
    }
    if (type == Type::Random) {
        lastIndex = engine::Random::Range(0, static_cast<int>(indices.size()));
    }
    const int slot = indices[static_cast<std::size_t>(lastIndex)];
    lastIndex = (lastIndex + 1) % static_cast<int>(indices.size());
    // A slot past the end of loaded also gives null, so clips that are listed but not loaded do no
    // harm.
    if (slot < 0 || static_cast<std::size_t>(slot) >= loaded.size()) {
        return nullptr;
    }
    return loaded[static_cast<std::size_t>(slot)];
}

}  // namespace korvel::Commons::Audio
