// Pressing, dragging and releasing with a per-frame limit.
#include "commons/Input/DragInput.h"

#include <cmath>

namespace korvel::Commons::Input {

// Turns pointer events into local-space moves for the drag handler. A press stores the reference
// point, each drag reports the step from the last point, shortened to the limit, and a release
// ends it. Events outside a running level or from another pointer are dropped.
void DragInput::Awake() {
    Initialize(transform());
    // Computed once, so maxDragMagnitudePerFrame has to be set before Awake.
    maxSqrDragMagnitudePerFrame = maxDragMagnitudePerFrame * maxDragMagnitudePerFrame;
}

void DragInput::OnPointerDown(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    previousLocalHitPos = GetCurrentRaycastLocalPosition(data);
    if (IDragInputHandler* handler = Handler())
        handler->HandleDragStart(data.pointerCurrentRaycast.worldPosition, data.position);
}

void DragInput::OnDrag(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    const engine::Vector3 current = GetCurrentRaycastLocalPosition(data);
    engine::Vector3 delta{current.x - previousLocalHitPos.x, current.y - previousLocalHitPos.y,
                          current.z - previousLocalHitPos.z};
    const float sqr = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
    if (sqr > maxSqrDragMagnitudePerFrame) {
        // Keeps the direction and cuts the length: with the limit at 0.5, a step of (0.6, 0.8, 0)
        // has length 1, so scale is 0.5 and the result (0.3, 0.4, 0).
        const float scale = maxDragMagnitudePerFrame / std::sqrt(sqr);
        delta = {delta.x * scale, delta.y * scale, delta.z * scale};
    }
    if (IDragInputHandler* handler = Handler())
        handler->HandleDragInput(delta);
    // The real point is kept, not the shortened one, so the part cut off is not carried into the
    // next move.
    previousLocalHitPos = current;
}

void DragInput::OnPointerUp(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    if (IDragInputHandler* handler = Handler())
        handler->HandleDragStop();
}

}  // namespace korvel::Commons::Input
