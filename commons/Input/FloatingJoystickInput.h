// The foundation's floating joystick: a press starts it where the pointer is, the on-screen
// joystick follows the held pointer each frame, and it lifts when the pointer goes or the
// level ends.
#pragma once

#include <optional>

#include "commons/Input/BaseSinglePointerInput.h"
#include "commons/Input/IFloatingJoystickVisualHandler.h"
#include "commons/Input/IJoystickInputHandler.h"
#include "engine/input/PointerHandlers.h"

namespace korvel::Commons::Input {

class FloatingJoystickInput final : public BaseSinglePointerInput<IJoystickInputHandler>,
                                    public engine::IPointerDownHandler {
public:
    // The owner's on-screen joystick; it outlives this component.
    void SetVisualHandler(IFloatingJoystickVisualHandler* handler) { visualHandler = handler; }
    [[nodiscard]] IFloatingJoystickVisualHandler* VisualHandler() const { return visualHandler; }
    [[nodiscard]] bool JoystickStarted() const { return joystickStarted; }

    void Awake() override { Initialize(transform()); }
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void LevelEnded() override;
    // Hands a deflection to the input handler as (x, y, 0).
    void SendValueToInputHandler(engine::Vector2 diff);

    // The held pointer's screen position: the first finger on a touch screen, else the held
    // primary mouse button.
    [[nodiscard]] static std::optional<engine::Vector2> IsStillUsingJoystick();

private:
    bool joystickStarted = false;
    IFloatingJoystickVisualHandler* visualHandler = nullptr;
};

}  // namespace korvel::Commons::Input
