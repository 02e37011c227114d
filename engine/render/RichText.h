// Turns a label's marked-up text into runs of one look each. Understood tags:
// <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name (black, blue, green, orange,
// purple, red, white, yellow) ... </color>, <size=N%> or <size=N>
// ... </size>, <b> ... </b> and <br>. Tags nest; anything that is not a
// well-formed known tag stays in the text as written.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

struct RichTextStyle {
    DrawColor color;
    float size = 16.0f;      // pixels
    float unitScale = 1.0f;  // pixels per unit of an absolute <size=N>
    bool bold = false;
};

class RichText {
public:
    // Adjacent pieces with the same look are merged into one run.
    static std::vector<TextRun> Parse(std::string_view text, const RichTextStyle& base);
    // The text without any markup, as a reader would see it.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
