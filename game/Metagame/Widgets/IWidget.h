// A side-bar button as the systems that asked for it hold it, and the handle they keep it by:
// the button is a component of its bar, so the handle turns empty when the bar is destroyed.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Metagame/Widgets/WidgetStatus.h"
#include "game/Metagame/Widgets/WidgetType.h"

namespace korvel::Plovets::Metagame {

class IWidget {
public:
    virtual ~IWidget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetStatus(std::shared_ptr<const WidgetStatus> status) = 0;
    [[nodiscard]] virtual WidgetType Type() const = 0;
};

class WidgetHandle {
public:
    WidgetHandle() = default;
    // W is both the button's component and its widget.
    template <class W>
    requires std::derived_from<W, engine::Component> && std::derived_from<W, IWidget>
    WidgetHandle(W* widget)  // NOLINT: implicit, handles replace pointers
        : component_(static_cast<engine::Component*>(widget)), widget_(widget) {}

    [[nodiscard]] IWidget* Get() const { return component_.Get() != nullptr ? widget_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // The widget seen as U, or null.
    template <class U>
    [[nodiscard]] U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    engine::Handle<engine::Component> component_;
    IWidget* widget_ = nullptr;
};

}  // namespace korvel::Plovets::Metagame
