// The foundation's drag input: the pointer's press, each move in this object's local space
// (at most maxDragMagnitudePerFrame long per frame) and its release, handed to the player's
// drag handler while a level runs.
#pragma once

#include "commons/Input/BaseSinglePointerInput.h"
#include "commons/Input/IDragInputHandler.h"
#include "engine/input/PointerHandlers.h"

namespace korvel::Commons::Input {

class DragInput final : public BaseSinglePointerInput<IDragInputHandler>,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    float maxDragMagnitudePerFrame = 0.5f;

    void Awake() override;
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    engine::Vector3 previousLocalHitPos;
    float maxSqrDragMagnitudePerFrame = 0.25f;
};

}  // namespace korvel::Commons::Input
