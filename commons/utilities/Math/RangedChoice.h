// Picks an index with chances proportional to the given weights. The
// caller's weights become running sums, as they are kept for every draw.
#pragma once

#include <vector>

namespace korvel::Commons::Utility::Math {

class RangedChoice {
public:
    // Throws std::invalid_argument for an empty list.
    explicit RangedChoice(std::vector<float>& possibilities);

    int Next();
    // The index Next picks for the draw r in [0, last running sum].
    int NextForDraw(float r) const;

private:
    std::vector<float>& possibilities_;
};

}  // namespace korvel::Commons::Utility::Math
