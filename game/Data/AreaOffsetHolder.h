// Offsets of a screen area from its borders, in percent.
#pragma once

#include <string>

namespace korvel::Plovets::Data {

// Four percentages, each 0 until set, that Fields pairs with the names used in level files.
// Nothing here limits them: the loader's CheckOffsets accepts -100 to 100, so negative offsets are
// valid. Equality compares the four floats exactly.
struct AreaOffsetHolder {
    float leftOffset = 0.0f;
    float rightOffset = 0.0f;
    float topOffset = 0.0f;
    float bottomOffset = 0.0f;

    float LeftOffset() const { return leftOffset; }
    float RightOffset() const { return rightOffset; }
    float TopOffset() const { return topOffset; }
    float BottomOffset() const { return bottomOffset; }

    template <class V>
    void Fields(V& v) {
        v("leftOffset", leftOffset);
        v("rightOffset", rightOffset);
        v("topOffset", topOffset);
        v("bottomOffset", bottomOffset);
    }

    friend bool operator==(const AreaOffsetHolder&, const AreaOffsetHolder&) = default;
};

}  // namespace korvel::Plovets::Data
