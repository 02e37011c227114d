// The bookstore camera's pinch zoom: with exactly two fingers down, spreading
// them zooms in by the change of their distance; any other count ends the
// pinch. Nothing moves while zooming is not allowed (during a fade-in or a
// focus), and the pinch flag then keeps its last value.
#pragma once

#include <algorithm>
#include <vector>

#include "commons/metagame/blueprint/CameraSettings.h"
#include "engine/input/Touch.h"

namespace korvel::Plovets::Metagame::Blueprint {

class ManuelZoomHandler {
public:
    using CameraSettings = korvel::Commons::MetaGame::Blueprint::CameraSettings;

    explicit ManuelZoomHandler(const CameraSettings& settings) : settings(settings) {}

    void ToggleZoom(bool allowed) { canZoom = allowed; }
    [[nodiscard]] bool CanZoom() const { return canZoom; }
    [[nodiscard]] bool IsZooming() const { return isZooming; }

    // One frame of touches; returns the camera's new size.
    [[nodiscard]] float Update(const std::vector<engine::Touch>& touches, float size) {
        if (!canZoom) {
            return size;
        }
        if (touches.size() != 2) {
            isZooming = false;
            return size;
        }
        isZooming = true;
        const engine::Touch& a = touches[0];
        const engine::Touch& b = touches[1];
        const float current = (a.position - b.position).magnitude();
        const float previous =
            ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        return std::clamp(size - (current - previous) * settings.ZoomSpeed,
                          settings.MinCameraSize, settings.MaxCameraSize);
    }

private:
    const CameraSettings& settings;
    bool canZoom = false;
    bool isZooming = false;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
