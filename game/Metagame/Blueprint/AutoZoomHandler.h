// The bookstore camera's automatic zoom while it focuses on an item: it
// zooms in to the closest size and holds there until the focus is released,
// then, after a short hold (skipped when the player hurried it), zooms back
// out to the widest size and reports that it is done.
#pragma once

#include <functional>
#include <optional>

#include "commons/metagame/blueprint/CameraSettings.h"

namespace korvel::Plovets::Metagame::Blueprint {

class AutoZoomHandler {
public:
    using CameraSettings = korvel::Commons::MetaGame::Blueprint::CameraSettings;

    // `now` gives the game time in seconds.
    AutoZoomHandler(const CameraSettings& settings, std::function<double()> now);

    void Begin(std::function<void()> onDone);
    // Zoom back out once fully in (after the hold).
    void ReleaseOnFocus() { willReleaseZoomOnFocus = true; }
    // A tap during the zoom: four times as fast, and no hold.
    void Hurry();
    // One frame; while zooming, Size() is the camera's size.
    void Update(float deltaTime);

    [[nodiscard]] bool IsAutoZooming() const { return isAutoZooming; }
    [[nodiscard]] float Size() const { return size; }
    [[nodiscard]] float Value() const { return autoZoomValue; }
    [[nodiscard]] int Direction() const { return autoZoomDirection; }

private:
    const CameraSettings& settings;
    std::function<double()> now;
    int autoZoomDirection = -1;
    float autoZoomValue = 1.0f;
    bool willReleaseZoomOnFocus = false;
    std::optional<double> zoomOutWaitStartTime;
    float currentZoomSpeed = 0.0f;
    std::function<void()> onDone;
    bool wontWait = false;
    bool isAutoZooming = false;
    float size = 0.0f;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
