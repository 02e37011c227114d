// How wide and tall text is in a given font size. The window and screenshot
// painters measure with the real font; tests use FixedTextMeasurer so that
// layouts do not depend on a font file.
#pragma once

#include <string_view>

#include "engine/render/DrawItem.h"

namespace engine {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Advance width in pixels of one line of text (no '\n' inside).
    virtual float Width(std::string_view text, float size, bool bold, FontFace face) = 0;
    // Distance from one baseline to the next.
    virtual float LineHeight(float size, bool bold, FontFace face) = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float size, bool bold, FontFace face) = 0;
};

}  // namespace engine
