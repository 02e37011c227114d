// What the word praise hears about a newly formed word.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

struct WordConstructedFeedbackParameters {
    std::string word;
    bool isBonusWord = false;
    bool wasBoosterUsed = false;
    // Extra wait before the feedback after a booster placement, in seconds.
    float extraAnimationDelay = 0.0f;
    // Each piece covering a letter of some run that spells the word, once.
    std::vector<engine::Handle<Blocks::Plovet>> usedPlovets;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
