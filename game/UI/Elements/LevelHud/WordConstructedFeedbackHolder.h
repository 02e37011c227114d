// One length band of the word praise: the word lengths it covers, on which occurrences of the
// band it praises (0: the first only, -1: every one, v: the 1st, (v+1)-th, (2v+1)-th...), its
// messages and its bubble's colour.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace korvel::Plovets::UI::Elements {

struct WordConstructedFeedbackHolder {
    int minWordLength = 0;
    int maxWordLength = 0;
    int showInterval = 0;
    std::vector<std::string> messages;
    // A flat colour stands for the bubble's background picture.
    engine::Color background = engine::Color::white();

    int MinWordLength() const { return minWordLength; }
    int MaxWordLength() const { return maxWordLength; }
    int ShowInterval() const { return showInterval; }
    const std::vector<std::string>& Messages() const { return messages; }
    engine::Color Background() const { return background; }
};

}  // namespace korvel::Plovets::UI::Elements
