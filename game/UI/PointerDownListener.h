// Calls its callback when a pointer goes down on its object.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace korvel::Plovets::UI {

class PointerDownListener final : public engine::Component, public engine::IPointerDownHandler {
public:
    std::function<void()> callback;

    void OnPointerDown(engine::PointerEventData&) override {
        if (callback) {
            callback();
        }
    }
};

}  // namespace korvel::Plovets::UI
