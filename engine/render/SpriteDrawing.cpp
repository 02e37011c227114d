// Sprite to draw-list expansion.
#include "engine/render/SpriteDrawing.h"

#include <algorithm>

namespace engine {

// Expands one sprite into draw items that share the caller's key, clip and name, added from back
// to front: shadow, shape, glyph. A fully transparent tint or an empty rectangle adds nothing.
// Radius, shadow offset and glyph size scale with the shorter side, so in a 200 by 100 rectangle a
// corner radius of 0.2 becomes 20.
void SpriteDrawing::Append(DrawList& list, const Sprite* sprite, const SpriteDraw& draw) {
    if (draw.tint.a == 0 || draw.rect.width <= 0.0f || draw.rect.height <= 0.0f) {
        return;
    }
    DrawItem shape;
    shape.kind = DrawKind::Shape;
    shape.key = draw.key;
    shape.rect = draw.rect;
    shape.clip = draw.clip;
    shape.name = draw.name;
    shape.fill = draw.fill;
    if (sprite == nullptr) {
        shape.shape = ShapeKind::Rect;
        shape.color = draw.tint;
        list.Add(std::move(shape));
        return;
    }
    const float shorter = std::min(draw.rect.width, draw.rect.height);
    shape.shape = sprite->shape;
    shape.cornerRadius = sprite->cornerRadius * shorter;
    if (sprite->shadowColor.a > 0) {
        // Copied before the shape gets its colour, so the shadow has the same outline, fill and
        // clip.
        DrawItem shadow = shape;
        shadow.rect.y += sprite->shadowOffset * shorter;
        // White with the tint's alpha: the shadow fades along with the sprite but does not take on
        // its hue.
        shadow.color = sprite->shadowColor.Tinted(DrawColor{255, 255, 255, draw.tint.a});
        list.Add(std::move(shadow));
    }
    shape.color = sprite->color.Tinted(draw.tint);
    list.Add(std::move(shape));
    if (!sprite->glyph.empty()) {
        DrawItem glyph;
        glyph.kind = DrawKind::Text;
        glyph.key = draw.key;
        glyph.rect = draw.rect;
        glyph.clip = draw.clip;
        glyph.name = draw.name;
        glyph.alignment = TextAlignment::Center;
        glyph.wrap = false;
        glyph.runs.push_back(
            TextRun{sprite->glyph, sprite->glyphColor.Tinted(DrawColor{255, 255, 255, draw.tint.a}),
                    shorter * sprite->glyphScale, sprite->glyphBold});
        list.Add(std::move(glyph));
    }
}

}  // namespace engine
