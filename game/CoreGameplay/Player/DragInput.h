// Receives the pointer's press, drag and release over the play area and passes them to the
// player: the drag as moves in this object's local space, each at most
// maxDragMagnitudePerFrame long so a sudden jump of the pointer cannot fling a piece. What a
// long move leaves over is handed on in the following frames, so the held piece still
// reaches the pointer's place when the pointer stops. Live from a level's start until the
// player completes or fails it.
#pragma once

#include "commons/Input/BaseSinglePointerInput.h"
#include "commons/Input/IDragInputHandler.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::CoreGameplay::Player {

class DragInput final
    : public Commons::Input::BaseSinglePointerInput<Commons::Input::IDragInputHandler>,
      public engine::IPointerDownHandler,
      public engine::IDragHandler,
      public engine::IPointerUpHandler {
public:
    // World units in this object's local space; the level manager sets the settings' value.
    float maxDragMagnitudePerFrame = 0.5f;
    void SetMaxDragMagnitudePerFrame(float length) {
        maxDragMagnitudePerFrame = length;
        maxSqrDragMagnitudePerFrame = length * length;
    }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // The move handed on for a pointer that went from `previous` to `current`.
    [[nodiscard]] engine::Vector3 LimitedDelta(engine::Vector3 previous,
                                               engine::Vector3 current) const;
    void LevelEnded() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Hands on, one limited step a frame, what the pointer moved beyond the moves already
    // handed on.
    void Update() override;

private:
    // One limited step from the position handed on so far towards the pointer.
    void HandOnTowardsPointer();

    float maxSqrDragMagnitudePerFrame = 0.25f;
    // Where the moves handed on so far have taken the pointer, in local space.
    engine::Vector3 previousLocalHitPos;
    // Where the pointer really is, in local space.
    engine::Vector3 pointerLocalPos;
    bool pressed = false;
    engine::Subscription levelStarted;
};

}  // namespace korvel::Plovets::CoreGameplay::Player
