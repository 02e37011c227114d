// What the settings and meta views need of the navigation bar: going back to the home tab
// when the settings close, and giving the screen to the object-selection and section-complete
// panels and taking it back.
#pragma once

namespace korvel::Plovets::UI::Views {

class INavigationBarView {
public:
    virtual ~INavigationBarView() = default;
    virtual void CloseSettingsPanelCommand() = 0;
    virtual void ObjectSelectionPanelOpened() {}
    virtual void ObjectSelectionPanelClosed(bool willPlayBuildAnimation) {
        (void)willPlayBuildAnimation;
    }
    virtual void SectionCompletePanelOpened() {}
    virtual void SectionCompletePanelClosed() {}
};

}  // namespace korvel::Plovets::UI::Views
