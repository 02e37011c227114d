// A font-free measurer: every character is the same width. Deterministic, so
// text layout can be checked exactly without a font file.
#pragma once

#include "engine/render/ITextMeasurer.h"

namespace engine {

class FixedTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float kAdvance = 0.5f;      // of the size, per character
    static constexpr float kBoldAdvance = 0.6f;  // bold glyphs are wider
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.9f;

    float Width(std::string_view text, float size, bool bold, FontFace face) override;
    float LineHeight(float size, bool bold, FontFace face) override;
    float Ascent(float size, bool bold, FontFace face) override;
};

}  // namespace engine
