// Image drawing.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/SpriteDrawing.h"

namespace engine {

// Keeps the fill amount within 0..1 and turns the image's settings and the UI pass's state into
// one sprite draw.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::AppendDraw(DrawList& list, const UiDrawState& state) const {
    SpriteDraw draw;
    draw.key = state.key;
    draw.rect = state.rect;
    draw.tint = ToDrawColor(EffectiveColor(), state.alpha);
    draw.clip = state.clip;
    draw.name = name();
    // A Simple image leaves the fill at its default, so its stored fill settings have no effect.
    if (type_ == ImageType::Filled) {
        draw.fill = ShapeFill{fillMethod_, fillAmount_, fillOrigin_, fillClockwise_};
    }
    SpriteDrawing::Append(list, sprite_.get(), draw);
}

}  // namespace engine
