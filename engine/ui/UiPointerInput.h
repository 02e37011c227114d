// Turns the platform's pointer events into UI events: the press goes to the
// topmost UI object under the pointer (see UiSystem::Raycast), a release over
// the object that took the press is a click, and moving far enough while
// pressed becomes a drag. Each event goes to the nearest object, from the
// hit upwards, that handles it.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/platform/IPlatform.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class UiPointerInput {
public:
    // Pixels the pointer must travel while pressed before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    UiPointerInput() = default;
    UiPointerInput(const UiPointerInput&) = delete;
    UiPointerInput& operator=(const UiPointerInput&) = delete;

    // Platform events are in pixels from the top-left; the screen height
    // turns them into the UI's bottom-up space.
    void Process(const std::vector<PlatformPointerEvent>& events, Vector2 screenSize);

    // The object under a screen point (bottom-up pixels) that the UI would hit.
    static GameObject* HitAt(Vector2 point, Vector2 screenSize);
    // The nearest component from `object` upwards that implements THandler.
    template <class THandler>
    static THandler* FindHandler(GameObject* object);

private:
    void Down(Vector2 point, Vector2 screen);
    void Move(Vector2 point);
    void Up(Vector2 point, Vector2 screen);

    bool pressed_ = false;
    PointerEventData data_;
    Handle<Component> downTarget_;
    Handle<Component> clickTarget_;
    Handle<Component> dragTarget_;
    bool dragging_ = false;
};

template <class THandler>
THandler* UiPointerInput::FindHandler(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        for (Component* component : t->gameObject().components()) {
            if (auto* handler = dynamic_cast<THandler*>(component);
                handler != nullptr && component->isActiveAndEnabled()) {
                return handler;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
