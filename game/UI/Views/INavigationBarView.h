// What the settings view needs of the navigation bar: going back to the
// home tab when the settings close.
#pragma once

namespace korvel::Plovets::UI::Views {

class INavigationBarView {
public:
    virtual ~INavigationBarView() = default;
    virtual void CloseSettingsPanelCommand() = 0;
};

}  // namespace korvel::Plovets::UI::Views
