// Sizes a root canvas for the screen: with ScaleWithScreenSize the layout is
// authored at a reference resolution and the canvas is scaled so that it
// matches the screen's width, its height, or a blend of the two.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    // 0 matches the width, 1 the height; limited to 0..1.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return pixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { pixelsPerUnit_ = value; }
    // The factor used with ConstantPixelSize.
    float scaleFactor() const { return constantFactor_; }
    void SetScaleFactor(float factor) { constantFactor_ = factor; }

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;
    // The blend in log space, so halving the width and doubling the height
    // with a 0.5 match leaves the scale unchanged.
    static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 1.0f;
    float pixelsPerUnit_ = 100.0f;
    float constantFactor_ = 1.0f;
};

}  // namespace engine
