// A side bar's view model, one for the run: the open bar answers requests to show a widget
// (handing back the shown widget) and to hide one.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::Views::SideMenu {

class SideMenuPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    // Set by the open bar, cleared when it closes.
    std::function<Metagame::WidgetHandle(Metagame::WidgetType)> OnShowWidget;
    std::function<void(Metagame::WidgetType)> OnHideWidget;

    // The shown widget, or an empty handle while no bar listens.
    Metagame::WidgetHandle TriggerShowWidget(Metagame::WidgetType type) const {
        return OnShowWidget ? OnShowWidget(type) : Metagame::WidgetHandle();
    }
    void TriggerHideWidget(Metagame::WidgetType type) const {
        if (OnHideWidget)
            OnHideWidget(type);
    }
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
