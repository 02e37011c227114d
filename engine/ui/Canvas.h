// A surface UI is drawn on. A root canvas covers the screen (screen space,
// seen by the UI camera) and is scaled by its CanvasScaler; a nested canvas
// draws as part of its root unless it overrides sorting, when it takes its
// own place in the painting (and raycast) order.
#pragma once

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera a screen-space canvas is seen through (the UI camera);
    // canvases of a later camera paint over those of an earlier one.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // Painting position without a camera. Overlay canvases paint last.
    int cameraDepth() const { return cameraDepth_; }
    void SetCameraDepth(int depth) { cameraDepth_ = depth; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // Pixels per canvas unit, set by the scaler on a root canvas.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The sorting order this canvas paints with: its own when it is a root
    // or overrides sorting, else its parent canvas's.
    int EffectiveSortingOrder() const;
    RectTransform& rectTransform() const;

protected:
    void Awake() override;

private:
    Canvas* ParentCanvas() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
    Handle<Camera> worldCamera_;
    int cameraDepth_ = 0;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
