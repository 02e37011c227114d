// One side bar as the widget system reaches it: it creates (or reuses) a widget and hands it
// back once the widget exists.
#pragma once

#include <functional>

#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::Metagame {

class IWidgetUIEndpoint {
public:
    using WidgetCreated = std::function<void(WidgetHandle)>;

    virtual ~IWidgetUIEndpoint() = default;
    virtual void CreateWidget(WidgetType widgetType, WidgetCreated onWidgetCreated) = 0;
    virtual void HideWidget(WidgetType widgetType) = 0;
};

}  // namespace korvel::Plovets::Metagame
