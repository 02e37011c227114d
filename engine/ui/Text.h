// A UI label: rich text (<color=#RRGGBBAA>, <size=N%>, <b>, line breaks) in
// its face (DejaVu unless told otherwise), aligned inside its rectangle, wrapped at word
// boundaries. The font size is in canvas units; it does not shrink to fit.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        text_ = std::move(text);
        parsed_.valid = false;
    }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // The typeface: body (DejaVu), the display face or the icon font.
    FontFace face() const { return face_; }
    void SetFace(FontFace face) { face_ = face; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool enableWordWrapping() const { return wordWrapping_; }
    void SetEnableWordWrapping(bool wrap) { wordWrapping_ = wrap; }
    // Kept for authored data; text is never resized to fit.
    bool enableAutoSizing() const { return autoSizing_; }
    void SetEnableAutoSizing(bool value) { autoSizing_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    void AppendDraw(DrawList& list, const UiDrawState& state) const override;

private:
    std::string text_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    FontFace face_ = FontFace::Body;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    bool autoSizing_ = false;
    float lineSpacing_ = 1.0f;
    // The runs of the last drawing, kept while the text and the look they were parsed with
    // stay the same: a label is drawn every frame but seldom changes.
    struct ParsedRuns {
        bool valid = false;
        DrawColor color;
        float size = 0.0f;
        float unitScale = 0.0f;
        bool bold = false;
        FontFace face = FontFace::Body;
        float fade = 0.0f;
        TextRuns runs;  // shared with the items drawn from them
    };
    mutable ParsedRuns parsed_;
};

}  // namespace engine
