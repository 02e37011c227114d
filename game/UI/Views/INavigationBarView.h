// What the settings and meta views need of the navigation bar: going back to
// the home tab when the settings close, and the meta panels taking the screen
// from the tabs and giving it back.
#pragma once

namespace korvel::Plovets::UI::Views {

class INavigationBarView {
public:
    virtual ~INavigationBarView() = default;
    virtual void CloseSettingsPanelCommand() = 0;
    virtual void ObjectSelectionPanelOpened() = 0;
    virtual void ObjectSelectionPanelClosed(bool willPlayBuildAnimation) = 0;
    virtual void SectionCompletePanelOpened() = 0;
    virtual void SectionCompletePanelClosed() = 0;
};

}  // namespace korvel::Plovets::UI::Views
