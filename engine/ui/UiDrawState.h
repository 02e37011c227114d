// What the UI pass knows about a graphic when it asks it to draw: where it is
// on screen, how faded, how clipped, and where it sorts.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"

namespace engine {

struct UiDrawState {
    DrawSortKey key;
    DrawRect rect;       // screen pixels, y down
    float alpha = 1.0f;  // product of the canvas groups above
    float scale = 1.0f;  // screen pixels per canvas unit
    std::optional<DrawRect> clip;
};

// An engine colour as the painters take it, with an extra alpha factor.
DrawColor ToDrawColor(const Color& color, float alpha = 1.0f);

}  // namespace engine
