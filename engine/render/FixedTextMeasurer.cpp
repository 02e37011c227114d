// Fixed-advance text measuring.
#include "engine/render/FixedTextMeasurer.h"

namespace engine {

float FixedTextMeasurer::Width(std::string_view text, float size, bool bold, FontFace) {
    std::size_t characters = 0;
    for (char c : text) {
        // Count code points, not bytes: continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++characters;
        }
    }
    return static_cast<float>(characters) * size * (bold ? kBoldAdvance : kAdvance);
}

float FixedTextMeasurer::LineHeight(float size, bool, FontFace) {
    return size * kLineHeight;
}

float FixedTextMeasurer::Ascent(float size, bool, FontFace) {
    return size * kAscent;
}

}  // namespace engine
