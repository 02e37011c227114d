// Graphic basics.
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives graphics a rect transform, a canvas lookup and a colour conversion in which the passed
// alpha multiplies the colour's own, so 0.5 under an alpha of 0.5 draws at 0.25.
DrawColor ToDrawColor(const Color& c, float alpha) {
    return DrawColor::FromFloats(c.r, c.g, c.b, c.a * alpha);
}

void Graphic::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    return gameObject().ReplaceTransform<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

}  // namespace engine
