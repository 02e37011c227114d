// Places rich-text runs inside a box: breaks lines at '\n' and, when wrapping,
// between words that would overflow the width; aligns lines horizontally and
// the block vertically; puts every run of a line on one baseline.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/ITextMeasurer.h"

namespace engine {

struct PlacedText {
    std::string text;
    DrawColor color;
    float size = 0.0f;
    bool bold = false;
    FontFace face = FontFace::Body;
    float x = 0.0f;  // left edge of the run
    float y = 0.0f;  // top of the run's font box (baseline minus ascent)
    float width = 0.0f;
};

struct TextBlock {
    std::vector<PlacedText> pieces;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // all lines
    int lineCount = 0;
};

class TextLayout {
public:
    static TextBlock Layout(const std::vector<TextRun>& runs, const DrawRect& box,
                            TextAlignment alignment, bool wrap, float lineSpacing,
                            ITextMeasurer& measurer);
};

}  // namespace engine
