// Turns the platform's pointer events into events delivered to objects, and
// keeps the polled pointer state. Each frame, in the input phase, the press
// of the primary button goes to what the raycasters find topmost under the
// pointer: pointer down to the nearest object (from the hit upwards) that
// handles it; moving the pressed pointer past the drag threshold begins a
// drag on the nearest drag handler, which then hears every move; the
// release sends pointer up to the object that took the press, ends a drag,
// or is a click when no drag happened and the pointer is still over the
// object that took the click handler's part of the press.
//
// Screen positions are pixels with the origin at the bottom-left and y up
// (the platform reports them from the top-left; the event system turns them
// over). Several moves within one frame make one drag step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/platform/IPlatform.h"

namespace engine {

class Engine;

class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;
    static constexpr int kButtonCount = 3;

    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's event system; null without an engine.
    static EventSystem* current();

    void RegisterRaycaster(BaseRaycaster& raycaster);
    void UnregisterRaycaster(BaseRaycaster& raycaster);
    // Enabled raycasters in the order they are asked.
    std::vector<BaseRaycaster*> raycasters() const;
    // Everything under data.position from every raycaster, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // One frame of pointer events (the frame loop calls this).
    void Process(const std::vector<PlatformPointerEvent>& events, Vector2 screenSize);
    // One frame of wheel turns, after the pointer events: each goes to the
    // nearest scroll handler from what is topmost under it (so a panel over
    // the scene keeps the wheel from what lies below).
    void ProcessWheel(const std::vector<PlatformWheelEvent>& events, Vector2 screenSize);

    // Polled state for this frame.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mouse_; }
    // The press in progress (or the last one).
    const PointerEventData& pointerData() const { return data_; }
    bool isPressed() const { return pressed_; }

private:
    struct Registered {
        Handle<BaseRaycaster> handle;
        std::uint64_t order = 0;
    };

    // Only the polled state, from a frame's events.
    void Poll(const std::vector<PlatformPointerEvent>& events, Vector2 screenSize);
    RaycastResult FirstHit(const PointerEventData& data) const;
    void Press(Vector2 point);
    void MovePressed();
    void Release(Vector2 point);

    std::vector<Registered> raycasters_;
    // The order of the raycast under way, while RaycastAll asks its raycasters.
    mutable const std::vector<BaseRaycaster*>* asking_ = nullptr;
    std::uint64_t nextRegistration_ = 1;
    float dragThreshold_ = kDefaultDragThreshold;

    Vector2 mouse_;
    std::array<bool, kButtonCount> held_{};
    std::array<bool, kButtonCount> down_{};
    std::array<bool, kButtonCount> up_{};

    PointerEventData data_;
    bool pressed_ = false;
    Handle<GameObject> downTarget_;
    Handle<GameObject> clickTarget_;
    Handle<GameObject> dragTarget_;

    Subscription input_;
};

}  // namespace engine
