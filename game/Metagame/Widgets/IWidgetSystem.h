// The registry between the systems that want a side-bar widget shown and the bars' UI.
#pragma once

#include "game/Metagame/Widgets/IWidgetUIEndpoint.h"

namespace korvel::Plovets::Metagame {

class IWidgetSystem {
public:
    virtual ~IWidgetSystem() = default;
    // The callback may be empty.
    virtual void CreateWidget(WidgetType widgetType, WidgetTarget target,
                              IWidgetUIEndpoint::WidgetCreated onWidgetCreatedCallback) = 0;
    virtual void HideWidget(WidgetType widgetType, WidgetTarget target) = 0;
};

}  // namespace korvel::Plovets::Metagame
