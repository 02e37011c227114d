// Which word feedback the squares show beyond the plain "correct" look.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

struct BlockUXSettings {
    // Words that are real but not where the solution wants them get their own look.
    bool isRealButNotCorrectWordIndicatorActive = false;
    // Closed runs that are not words are shown as wrong.
    bool isIncorrectWordIndicatorActive = false;
    // Real words off their solution place show the correct look.
    bool wordInDictionaryButNotCorrectPositionIsGreen = false;

    template <class V>
    void Fields(V& v) {
        v("isRealButNotCorrectWordIndicatorActive", isRealButNotCorrectWordIndicatorActive);
        v("isIncorrectWordIndicatorActive", isIncorrectWordIndicatorActive);
        v("wordInDictionaryButNotCorrectPositionIsGreen",
          wordInDictionaryButNotCorrectPositionIsGreen);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
