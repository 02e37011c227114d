// Canvas scale factors.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns a screen size into a canvas scale, either a fixed factor or a blend of the width and
// height ratios.
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return constantFactor_ > 0.0f ? constantFactor_ : 1.0f;
    }
    return ScaleWithScreenSize(screenSize, reference_, match_);
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
    // The logarithms below need positive ratios, so an empty size gives a neutral scale.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Reference 1080x1920, screen 2160x1920, match 0.5: the logs are 1 and 0, the blend 0.5, the
    // scale about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
