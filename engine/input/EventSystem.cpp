// Pointer event delivery and polled pointer state.
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

// Turns the frame's platform pointer and wheel events into polled button state and into handler
// calls on game objects. In the input phase Process updates the state and takes a press of button
// 0 through Press, MovePressed and Release, after which ProcessWheel handles scrolling with data
// of its own. Press picks the objects for down, click and drag, and these stay fixed until Release
// clears them. What lies under the pointer comes from FirstHit, which asks the registered
// raycasters in ranked order through RaycastAll.
EventSystem::EventSystem(Engine& engine) {
    // Made part-way through a frame (the first time anything asks for it):
    // the polled state still reflects this frame's events, though they are
    // not delivered to objects any more.
    if (engine.clock().frameCount() > 0) {
        Poll(engine.frameInput().pointer,
             Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    }
    input_ = engine.Phase(FramePhase::Input).SubscribeScoped([this](Engine& e) {
        const Vector2 screen(static_cast<float>(Screen::width()),
                             static_cast<float>(Screen::height()));
        // Pointer events go first, so an OnScroll handler that polls the buttons sees this frame's
        // state.
        Process(e.frameInput().pointer, screen);
        ProcessWheel(e.frameInput().wheel, screen);
    });
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Service<EventSystem>() : nullptr;
}

void EventSystem::RegisterRaycaster(BaseRaycaster& raycaster) {
    // Leaving first means a raycaster is listed once at most; registering again gives it a new
    // number and so the last place among equal priorities.
    UnregisterRaycaster(raycaster);
    raycaster.registration_ = nextRegistration_++;
    raycasters_.push_back({Handle<BaseRaycaster>(raycaster), raycaster.registration_});
}

void EventSystem::UnregisterRaycaster(BaseRaycaster& raycaster) {
    // Matched by number and not through the handle, so it also works from the raycaster's
    // destructor, when the handle may already be empty. The 0 set afterwards is what that
    // destructor reads as not registered.
    std::erase_if(raycasters_,
                  [&](const Registered& r) { return r.order == raycaster.registration_; });
    raycaster.registration_ = 0;
}

std::vector<BaseRaycaster*> EventSystem::raycasters() const {
    // During RaycastAll the ranking already made is handed out, which spares each raycaster that
    // asks a fresh sort.
    if (asking_ != nullptr) {
        return *asking_;
    }
    struct Ranked {
        BaseRaycaster* raycaster;
        float priority;
        std::uint64_t order;
    };
    std::vector<Ranked> ranked;
    for (const Registered& r : raycasters_) {
        BaseRaycaster* raycaster = r.handle.Get();
        if (raycaster != nullptr && raycaster->isActiveAndEnabled()) {
            // The priority is read once per raycaster, so the sort compares fixed values and makes
            // no virtual calls.
            ranked.push_back({raycaster, raycaster->SortPriority(), r.order});
        }
    }
    // Higher priority first, then earlier registration: priority 2 with number 5, priority 0 with
    // number 1 and priority 2 with number 3 come out as numbers 3, 5, 1.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    std::vector<BaseRaycaster*> result;
    result.reserve(ranked.size());
    for (const Ranked& r : ranked) {
        result.push_back(r.raycaster);
    }
    return result;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    // Raycasters ask for the order themselves (the UI's lead raycaster does);
    // nothing they run can change it, so it is ranked once per raycast.
    const std::vector<BaseRaycaster*> ordered = raycasters();
    // Clears asking_ on every way out, including a throw from Raycast. Otherwise asking_ would go
    // on pointing at a local vector that is gone. The vector is declared first and so outlives
    // this guard.
    struct Asking {
        const std::vector<BaseRaycaster*>*& slot;
        ~Asking() { slot = nullptr; }
    } asking{asking_};
    asking_ = &ordered;
    for (BaseRaycaster* raycaster : ordered) {
        raycaster->Raycast(data, results);
    }
}

RaycastResult EventSystem::FirstHit(const PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // The results are not sorted across raycasters, so a valid hit from a higher-ranked one wins
    // over those after it. Without a valid hit the result is a default one.
    for (RaycastResult& result : results) {
        if (result.isValid()) {
            return result;
        }
    }
    return {};
}

bool EventSystem::GetMouseButton(int button) const {
    // The range is tested before the cast, as a negative button would turn into a huge index.
    return button >= 0 && button < kButtonCount && held_[static_cast<std::size_t>(button)];
}

bool EventSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kButtonCount && down_[static_cast<std::size_t>(button)];
}

bool EventSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kButtonCount && up_[static_cast<std::size_t>(button)];
}

void EventSystem::Poll(const std::vector<PlatformPointerEvent>& events, Vector2 screenSize) {
    down_.fill(false);
    up_.fill(false);
    for (const PlatformPointerEvent& e : events) {
        // Flips y from top-down to bottom-up: on a screen 600 high, an event at y 100 becomes 500.
        mouse_ = Vector2(e.x, screenSize.y - e.y);
        if (e.button < 0 || e.button >= kButtonCount ||
            e.type == PlatformPointerEvent::Type::Move) {
            continue;
        }
        const auto b = static_cast<std::size_t>(e.button);
        const bool isDown = e.type == PlatformPointerEvent::Type::Down;
        // A press and release within one frame leave held_ false but set both down_ and up_, so a
        // quick click is not lost to polling.
        held_[b] = isDown;
        (isDown ? down_ : up_)[b] = true;
    }
}

void EventSystem::Process(const std::vector<PlatformPointerEvent>& events, Vector2 screenSize) {
    down_.fill(false);
    up_.fill(false);
    for (const PlatformPointerEvent& e : events) {
        const Vector2 point(e.x, screenSize.y - e.y);
        const bool known = e.button >= 0 && e.button < kButtonCount;
        // The 0 only keeps the cast in range; b is not used for an unknown button.
        const auto b = static_cast<std::size_t>(known ? e.button : 0);
        switch (e.type) {
            case PlatformPointerEvent::Type::Move:
                // Moves only record the position. A run of them becomes a single MovePressed, at
                // the next Down or Up or at the end, which saves a raycast per event.
                mouse_ = point;
                break;
            case PlatformPointerEvent::Type::Down:
                mouse_ = point;
                MovePressed();
                if (known) {
                    held_[b] = true;
                    down_[b] = true;
                }
                if (e.button == 0 && !pressed_) {
                    Press(point);
                }
                break;
            case PlatformPointerEvent::Type::Up:
                mouse_ = point;
                // Brings the drag up to the release point while the press still holds. A long move
                // and the Up in one frame thus begin a drag here, and no click follows.
                MovePressed();
                if (known) {
                    held_[b] = false;
                    up_[b] = true;
                }
                if (e.button == 0 && pressed_) {
                    Release(point);
                }
                break;
        }
    }
    MovePressed();
}

void EventSystem::ProcessWheel(const std::vector<PlatformWheelEvent>& events,
                               Vector2 screenSize) {
    for (const PlatformWheelEvent& e : events) {
        // A wheel event without movement costs no raycast.
        if (e.dx == 0.0f && e.dy == 0.0f) {
            continue;
        }
        PointerEventData data;
        data.position = Vector2(e.x, screenSize.y - e.y);
        data.pressPosition = data.position;
        data.scrollDelta = Vector2(e.dx, e.dy);
        data.pointerCurrentRaycast = FirstHit(data);
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(
            data.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::Execute<IScrollHandler>(target, "OnScroll",
                                               [&data](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Press(Vector2 point) {
    // Starts from fresh data, so the drag state and click count of the last press do not carry
    // over.
    data_ = PointerEventData{};
    data_.position = point;
    data_.pressPosition = point;
    data_.button = 0;
    data_.pointerId = -1;
    data_.eligibleForClick = true;
    data_.pointerCurrentRaycast = FirstHit(data_);
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;

    GameObject* hit = data_.pointerCurrentRaycast.gameObject.Get();
    downTarget_ = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    clickTarget_ = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    dragTarget_ = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data_.rawPointerPress = hit;
    // Without a down handler the click target takes its place, so that it still receives
    // OnPointerUp on release.
    data_.pointerPress = downTarget_.IsAlive() ? downTarget_ : clickTarget_;
    data_.pointerDrag = dragTarget_;
    pressed_ = true;

    ExecuteEvents::Execute<IPointerDownHandler>(
        downTarget_.Get(), "OnPointerDown",
        [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::MovePressed() {
    // Moving without a press, or holding still during one, costs no raycast and sends nothing.
    if (!pressed_ || mouse_ == data_.position) {
        return;
    }
    data_.delta = mouse_ - data_.position;
    data_.position = mouse_;
    data_.pointerCurrentRaycast = FirstHit(data_);
    // Measured from the press point, so slow moves add up, and compared as squares to avoid a
    // root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and begins the drag.
    // Without a living drag target no drag begins, and the press can still end as a click.
    if (!data_.dragging && dragTarget_.IsAlive() &&
        (mouse_ - data_.pressPosition).sqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        data_.dragging = true;
        // A drag is not a click.
        data_.eligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragTarget_.Get(), "OnBeginDrag",
            [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    // Not an else: the move that begins a drag also sends its first OnDrag, right after
    // OnBeginDrag.
    if (data_.dragging) {
        ExecuteEvents::Execute<IDragHandler>(dragTarget_.Get(), "OnDrag",
                                             [this](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Release(Vector2 point) {
    data_.delta = point - data_.position;
    data_.position = point;
    data_.pointerCurrentRaycast = FirstHit(data_);
    pressed_ = false;

    // Goes to the object chosen at the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(
        data_.pointerPress.Get(), "OnPointerUp",
        [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickNow = ExecuteEvents::GetEventHandler<IPointerClickHandler>(
        data_.pointerCurrentRaycast.gameObject.Get());
    // A click needs the same click target under the pointer at press and release. The null test
    // matters because an absent handler and an empty clickTarget_ would otherwise compare equal.
    if (data_.eligibleForClick && clickNow != nullptr && clickNow == clickTarget_.Get()) {
        data_.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickNow, "OnPointerClick",
            [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(dragTarget_.Get(), "OnEndDrag",
                                                [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
        data_.dragging = false;
    }
    data_.eligibleForClick = false;
    // The targets belong to one press only; emptied, they cannot reach into the next.
    downTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

}  // namespace engine
