// Pointer events of the play area turned into drag input.
#include "game/CoreGameplay/Player/DragInput.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::CoreGameplay::Player {

// Turns pointer events into limited local-space moves for a drag handler. A press sets two
// positions to the same point: where the pointer is, and how far the handler has been told it
// went. Drag events advance the first, and each hand-on brings the second closer by at most the
// limit, with Update closing any gap that remains while the press lasts. Enabling subscribes to
// the level start and disabling drops that subscription.
void DragInput::Awake() {
    Initialize(transform());
    // Squared once here so that LimitedDelta can compare lengths without a square root. It also
    // covers a limit written straight to the public field before Awake, which bypasses the setter.
    maxSqrDragMagnitudePerFrame = maxDragMagnitudePerFrame * maxDragMagnitudePerFrame;
}

void DragInput::OnEnable() {
    Enable();
    levelStarted = GameplayEvents::OnLevelStarted.SubscribeScoped(
        [this](const LevelParameters& parameters) { LevelStarted(parameters.levelIndex); });
}

void DragInput::OnDisable() {
    Disable();
    // Assigning an empty subscription ends the old one, whose callback holds a raw pointer to this
    // object.
    levelStarted = {};
}

void DragInput::OnPointerDown(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    // Both positions start at the press point, so the first drag is measured from there and not
    // from where the previous drag ended.
    previousLocalHitPos = GetCurrentRaycastLocalPosition(data);
    pointerLocalPos = previousLocalHitPos;
    pressed = true;
    if (auto* handler = Handler()) {
        handler->HandleDragStart(data.pointerCurrentRaycast.worldPosition, data.position);
    }
}

// With a limit of 0.5, a move from (0,0,0) to (2,0,0) has squared length 4, above 0.25, and comes
// back as (0.5,0,0). A move of 0.3 comes back unchanged.
engine::Vector3 DragInput::LimitedDelta(engine::Vector3 previous, engine::Vector3 current) const {
    engine::Vector3 delta = current - previous;
    if (delta.sqrMagnitude() > maxSqrDragMagnitudePerFrame) {
        // The length test keeps a near-zero vector from being normalized, which matters when the
        // limit itself is close to zero.
        delta = delta.magnitude() > 1e-5f ? delta.normalized() * maxDragMagnitudePerFrame
                                          : engine::Vector3::zero();
    }
    return delta;
}

void DragInput::OnDrag(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    pointerLocalPos = GetCurrentRaycastLocalPosition(data);
    HandOnTowardsPointer();
}

void DragInput::Update() {
    if (pressed && IsActive() && pointerLocalPos != previousLocalHitPos)
        HandOnTowardsPointer();
}

void DragInput::HandOnTowardsPointer() {
    const engine::Vector3 delta = LimitedDelta(previousLocalHitPos, pointerLocalPos);
    // A cut move leaves the rest for the next frames instead of losing it: a quick flick
    // that then rests would otherwise leave the piece short of the finger for good.
    previousLocalHitPos = previousLocalHitPos + delta;
    if (auto* handler = Handler())
        handler->HandleDragInput(delta);
}

void DragInput::LevelEnded() {
    // Stops Update from handing on the rest of a cut move after the level is over.
    pressed = false;
    BaseSinglePointerInput::LevelEnded();
}

void DragInput::OnPointerUp(engine::PointerEventData& data) {
    if (!ShouldProcessInput(data))
        return;
    pressed = false;
    if (auto* handler = Handler())
        handler->HandleDragStop();
}

}  // namespace korvel::Plovets::CoreGameplay::Player
