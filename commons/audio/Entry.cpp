// Take choice of a library entry.
#include "commons/audio/Entry.h"

namespace korvel::Commons::Audio {

// Chooses the take to play, either the next in the alternates' order or a numbered one, and sets
// up the alternates on the first request.
void Entry::InitializeOnce() {
    if (hasInitialized) {
        return;
    }
    hasInitialized = true;
    if (alternates.Count() > 0) {
        alternates.Initialize();
        hasAlternates = true;
    }
}

std::shared_ptr<const engine::AudioClip> Entry::GetNext() {
    InitializeOnce();
    if (hasAlternates) {
        // Null means slot -1 or a file that could not be read; both fall back to the main clip.
        if (auto alternate = alternates.TryGet()) {
            return alternate;
        }
    }
    return mainClip;
}

std::shared_ptr<const engine::AudioClip> Entry::GetIndexed(int index) {
    InitializeOnce();
    if (index <= 0) {
        return mainClip;
    }
    if (index > alternates.Count()) {
        throw std::out_of_range("Clip index is bigger than clip lenght.");
    }
    // Index 0 is the main clip, so with two alternates index 2 reads slot 1 and index 3 has thrown
    // above.
    const auto slot = static_cast<std::size_t>(index - 1);
    return slot < alternates.loaded.size() ? alternates.loaded[slot] : nullptr;
}

}  // namespace korvel::Commons::Audio
