// Label drawing.
#include "engine/ui/Text.h"

#include "engine/render/RichText.h"

namespace engine {

void Text::AppendDraw(DrawList& list, const UiDrawState& state) const {
    if (text_.empty()) {
        return;
    }
    const Color colour = EffectiveColor();
    // Size and colour are resolved to screen pixels and final alpha here, so a change of canvas
    // scale or group fade alters the style and forces a new parse.
    RichTextStyle style{ToDrawColor(colour, state.alpha), fontSize_ * state.scale, state.scale,
                        bold_};
    // Colours given in the markup still fade with the label and its groups.
    const float fade = colour.a * state.alpha;
    ParsedRuns& parsed = parsed_;
    // The text is not compared, since SetText clears valid. Alignment, wrapping and line spacing
    // are not either: they go straight into the item and do not affect the runs.
    if (!parsed.valid || !(parsed.color == style.color) || parsed.size != style.size ||
        parsed.unitScale != style.unitScale || parsed.bold != style.bold ||
        parsed.face != face_ || parsed.fade != fade) {
        std::vector<TextRun> runs = RichText::Parse(text_, style);
        for (TextRun& run : runs) {
            run.face = face_;
            // Runs in the label's own colour got the fade through the style, and fading them again
            // would square it. Other runs take it here: label alpha 0.5 under a group at 0.5
            // scales them by 0.25.
            if (!(run.color == style.color)) {
                run.color = run.color.WithAlphaScaled(fade);
            }
        }
        parsed.runs = std::move(runs);
        parsed.valid = true;
        parsed.color = style.color;
        parsed.size = style.size;
        parsed.unitScale = style.unitScale;
        parsed.bold = style.bold;
        parsed.face = face_;
        parsed.fade = fade;
    }
    DrawItem item;
    item.kind = DrawKind::Text;
    item.key = state.key;
    item.rect = state.rect;
    item.clip = state.clip;
    item.name = name();
    item.runs = parsed.runs;
    item.alignment = alignment_;
    item.wrap = wordWrapping_;
    item.lineSpacing = lineSpacing_;
    list.Add(std::move(item));
}

}  // namespace engine
