// Weighted draws of RangedChoice.
#include "commons/utilities/Math/RangedChoice.h"

#include <stdexcept>

#include "commons/utilities/Math/MathUtility.h"

namespace korvel::Commons::Utility::Math {

// Adds up the caller's weights in place, then picks the first index whose running sum exceeds a
// draw scaled by the last sum. The vector is held by reference, so it must outlive this object and
// stay unchanged.
RangedChoice::RangedChoice(std::vector<float>& possibilities) : possibilities_(possibilities) {
    if (possibilities_.empty()) {
        throw std::invalid_argument("[RangedChoice] needs at least one possibility");
    }
    for (std::size_t i = 1; i < possibilities_.size(); ++i) {
        possibilities_[i] += possibilities_[i - 1];
    }
}

int RangedChoice::NextForDraw(float r) const {
    for (std::size_t i = 0; i < possibilities_.size(); ++i) {
        // Sums 2, 5, 10 with a draw of 2 give index 1, because the comparison is strict.
        if (possibilities_[i] > r) {
            return static_cast<int>(i);
        }
    }
    // A draw equal to the last sum exceeds no entry and takes the last index.
    return static_cast<int>(possibilities_.size()) - 1;
}

int RangedChoice::Next() {
    return NextForDraw(MathUtility::NextUniform01() * possibilities_.back());
}

}  // namespace korvel::Commons::Utility::Math
