// The foundation's tap input: a press is a tap at its ray-cast's screen position.
#pragma once

#include "commons/Input/BaseSinglePointerInput.h"
#include "commons/Input/ITapInputHandler.h"
#include "engine/input/PointerHandlers.h"

namespace korvel::Commons::Input {

class TapInput final : public BaseSinglePointerInput<ITapInputHandler>,
                       public engine::IPointerDownHandler {
public:
    void Awake() override { Initialize(transform()); }
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
    void OnPointerDown(engine::PointerEventData& data) override {
        if (!ShouldProcessInput(data))
            return;
        if (ITapInputHandler* handler = Handler())
            handler->HandleTap(data.pointerCurrentRaycast.screenPosition);
    }
};

}  // namespace korvel::Commons::Input
