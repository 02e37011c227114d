// Pointer event routing to UI handlers.
#include "engine/ui/UiPointerInput.h"

#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
template <class THandler>
Component* AsComponent(THandler* handler) {
    // The handler interfaces are not derived from Component, so this is a cross-cast that needs
    // the run-time type. Null gives null.
    return dynamic_cast<Component*>(handler);
}
}  // namespace

GameObject* UiPointerInput::HitAt(Vector2 point, Vector2 screenSize) {
    const std::vector<UiRaycastHit> hits = UiSystem::Raycast(point, screenSize);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void UiPointerInput::Process(const std::vector<PlatformPointerEvent>& events, Vector2 screen) {
    for (const PlatformPointerEvent& e : events) {
        // Only button 0 drives the UI, so one set of press state is enough.
        if (e.button != 0) {
            continue;
        }
        // Platform events count y from the top and the UI from the bottom: on a screen 600 high,
        // 100 becomes 500.
        const Vector2 point(e.x, screen.y - e.y);
        switch (e.type) {
            case PlatformPointerEvent::Type::Down:
                Down(point, screen);
                break;
            case PlatformPointerEvent::Type::Move:
                Move(point);
                break;
            case PlatformPointerEvent::Type::Up:
                // The release may lie further on than the last move, so that step is delivered
                // first. It can also turn the press into a drag, which rules out the click.
                Move(point);
                Up(point, screen);
                break;
        }
    }
}

void UiPointerInput::Down(Vector2 point, Vector2 screen) {
    GameObject* hit = HitAt(point, screen);
    pressed_ = true;
    dragging_ = false;
    data_ = PointerEventData{point, point, Vector2::zero(), 0, false};
    // The three handlers are looked up separately and may belong to different objects. They are
    // stored before OnPointerDown runs, and as handles, so each later use asks again whether the
    // target still exists.
    auto* down = FindHandler<IPointerDownHandler>(hit);
    auto* click = FindHandler<IPointerClickHandler>(hit);
    auto* drag = FindHandler<IDragHandler>(hit);
    downTarget_ = AsComponent(down);
    clickTarget_ = AsComponent(click);
    dragTarget_ = AsComponent(drag);
    if (down != nullptr) {
        down->OnPointerDown(data_);
    }
}

void UiPointerInput::Move(Vector2 point) {
    if (!pressed_) {
        return;
    }
    data_.delta = point - data_.position;
    data_.position = point;
    // The distance is taken from the press position, not the last one, so many small moves add up
    // to a drag.
    if (!dragging_ && (point - data_.pressPosition).magnitude() >= kDragThreshold) {
        Component* target = dragTarget_.Get();
        // Without a drag target the press stays a possible click, however far the pointer moves.
        if (target == nullptr) {
            return;
        }
        dragging_ = true;
        data_.dragging = true;
        // A drag is not a click.
        clickTarget_.Reset();
        if (auto* begin = dynamic_cast<IBeginDragHandler*>(target)) {
            begin->OnBeginDrag(data_);
        }
    }
    // The move that starts a drag also delivers its first OnDrag. The target is fetched again
    // because the begin handler may have removed it.
    if (dragging_) {
        if (auto* drag = dynamic_cast<IDragHandler*>(dragTarget_.Get())) {
            drag->OnDrag(data_);
        }
    }
}

void UiPointerInput::Up(Vector2 point, Vector2 screen) {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    data_.position = point;
    // Goes to the component that took the press, wherever the pointer is now, so it can end its
    // pressed state.
    if (auto* up = dynamic_cast<IPointerUpHandler*>(downTarget_.Get())) {
        up->OnPointerUp(data_);
    }
    // After the pointer-up call a release ends either a drag or a click, not both.
    if (dragging_) {
        if (auto* end = dynamic_cast<IEndDragHandler*>(dragTarget_.Get())) {
            end->OnEndDrag(data_);
        }
    } else if (Component* click = clickTarget_.Get()) {
        // Released over the object that took the press.
        if (FindHandler<IPointerClickHandler>(HitAt(point, screen)) ==
            dynamic_cast<IPointerClickHandler*>(click)) {
            dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(data_);
        }
    }
    // Forgets the targets so that nothing from this press carries over into the next.
    downTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
    dragging_ = false;
}

}  // namespace engine
