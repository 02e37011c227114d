// The screen-wide catcher under every panel that hands the bookstore's
// presses, drags and wheel turns to its camera. Being UI, it only hears what
// no panel above it takes, so a tap on a panel never pans the bookstore. A
// tap (a press and release without a drag) goes on to the item drawn under
// it when the item can be picked (edit mode), else it is swallowed.
#pragma once

#include "commons/metagame/blueprint/ObjectActivatorEditModeController.h"
#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreTouchReceiver final : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerClickHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler,
                                     public engine::IScrollHandler {
public:
    engine::Handle<BookstoreCamera> controller;
    engine::Handle<BookstoreDrawer> drawer;
    bool hasPassThrough = true;

    void OnPointerDown(engine::PointerEventData&) override {
        if (auto* camera = controller.Get()) {
            camera->OnPointerDown();
        }
    }
    void OnBeginDrag(engine::PointerEventData&) override {
        if (auto* camera = controller.Get()) {
            camera->OnBeginDrag();
        }
    }
    void OnDrag(engine::PointerEventData& data) override {
        if (auto* camera = controller.Get()) {
            camera->OnDrag(data.delta);
        }
    }
    void OnEndDrag(engine::PointerEventData&) override {
        if (auto* camera = controller.Get()) {
            camera->OnEndDrag();
        }
    }
    void OnScroll(engine::PointerEventData& data) override {
        if (auto* camera = controller.Get()) {
            camera->OnScroll(data.scrollDelta.y);
        }
    }
    void OnPointerClick(engine::PointerEventData& data) override {
        const auto* scene = drawer.Get();
        if (!hasPassThrough || scene == nullptr) {
            return;
        }
        // The event system's points have y up; the drawing's have y down.
        const float height = static_cast<float>(engine::Screen::height());
        auto* slot = scene->PickSlot(engine::Vector2(data.position.x, height - data.position.y));
        if (slot != nullptr) {
            engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
                &slot->gameObject(), "OnPointerClick",
                [&data](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
};

}  // namespace korvel::Plovets::Metagame::Blueprint
