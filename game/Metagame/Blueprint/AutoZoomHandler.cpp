// The focus zoom's in, hold and out.
#include "game/Metagame/Blueprint/AutoZoomHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel::Plovets::Metagame::Blueprint {

namespace {
// Drives a zoom as a value that Update moves from 1 down to 0 and back, turning it into a camera
// size through the settings' curve. Begin starts the way in; after ReleaseOnFocus, reaching the
// closest size starts the hold, then the direction flips and the widest size ends the zoom and
// runs the callback. Sizes count as equal within this tolerance.
constexpr float kSameSize = 1e-10f;
}

AutoZoomHandler::AutoZoomHandler(const CameraSettings& settings, std::function<double()> now)
    : settings(settings), now(std::move(now)), size(settings.MaxCameraSize) {}

void AutoZoomHandler::Begin(std::function<void()> done) {
    onDone = std::move(done);
    autoZoomDirection = -1;
    autoZoomValue = 1.0f;
    willReleaseZoomOnFocus = false;
    zoomOutWaitStartTime.reset();
    wontWait = false;
    isAutoZooming = true;
    currentZoomSpeed = settings.AutoZoomInSpeed;
}

void AutoZoomHandler::Hurry() {
    if (!isAutoZooming) {
        return;
    }
    wontWait = true;
    currentZoomSpeed *= 4.0f;
}

void AutoZoomHandler::Update(float deltaTime) {
    if (!isAutoZooming) {
        return;
    }
    // The value stands still during the hold; a hurry cuts through it on the next frame.
    if (!wontWait && zoomOutWaitStartTime &&
        now() - *zoomOutWaitStartTime < settings.AutoZoomSecondsBeforeZoomOut) {
        return;
    }
    autoZoomValue = std::clamp(
        autoZoomValue + deltaTime * currentZoomSpeed * static_cast<float>(autoZoomDirection), 0.0f,
        1.0f);
    size = settings.MinCameraSize + (settings.MaxCameraSize - settings.MinCameraSize) *
                                        std::clamp(settings.ZoomCurve(autoZoomValue), 0.0f, 1.0f);
    // Without a release nothing is timed, and the value stays clamped at 0.
    if (!zoomOutWaitStartTime && willReleaseZoomOnFocus &&
        std::abs(size - settings.MinCameraSize) < kSameSize) {
        zoomOutWaitStartTime = wontWait ? now() - settings.AutoZoomSecondsBeforeZoomOut : now();
        return;
    }
    if (willReleaseZoomOnFocus && zoomOutWaitStartTime) {
        willReleaseZoomOnFocus = false;
        zoomOutWaitStartTime.reset();
        autoZoomDirection = -autoZoomDirection;
        // The ratio carries a hurry over to the way out: an inward speed of 2 hurried to 8 gives
        // 4, so an outward speed of 3 becomes 12.
        currentZoomSpeed = settings.AutoZoomOutSpeed * (currentZoomSpeed / settings.AutoZoomInSpeed);
        return;
    }
    if (std::abs(size - settings.MaxCameraSize) < kSameSize && autoZoomDirection > 0) {
        isAutoZooming = false;
        // onDone is emptied before the call, so a callback that calls Begin again keeps its new
        // one.
        if (auto done = std::exchange(onDone, nullptr)) {
            done();
        }
    }
}

}  // namespace korvel::Plovets::Metagame::Blueprint
