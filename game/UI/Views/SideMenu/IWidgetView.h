// A view that belongs to a side bar's widgets: it is given the UI root when the bar is built
// and told when a level starts.
#pragma once

#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Plovets::UI::Views::SideMenu {

class IWidgetView {
public:
    virtual ~IWidgetView() = default;
    virtual void Setup(korvel::Commons::Sorbel::Sorbel& root) = 0;
    virtual void HandleLevelStart() = 0;
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
