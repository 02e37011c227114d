// The UI root as the views see it: the meta panels that take the screen and
// the quit-level command.
#pragma once

namespace korvel::Plovets::UI {

class IUIMain {
public:
    virtual ~IUIMain() = default;
    virtual void ObjectSelectionPanelOpened() = 0;
    virtual void ObjectSelectionPanelClosed() = 0;
    virtual void SectionCompletePanelOpened() = 0;
    virtual void SectionCompletePanelClosed() = 0;
    virtual void OnQuitLevelButtonPressed() = 0;
};

}  // namespace korvel::Plovets::UI
