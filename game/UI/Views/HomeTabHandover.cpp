// Handing the screen between the home tab and the meta panels.
#include "game/UI/Views/HomeTabHandover.h"

#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

HomeTabHandover::HomeTabHandover(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain,
                                 HomeView& home, std::function<bool()> inBookstore)
    : root_(root), uiMain_(uiMain), home_(home), inBookstore_(std::move(inBookstore)) {}

void HomeTabHandover::ObjectSelectionPanelOpened() {
    home_.Close();
    uiMain_.ObjectSelectionPanelOpened();
}

// False means the object selection panel is still active and keeps the screen, with home closed.
// True means only that nothing blocked home: outside the bookstore it is returned without opening
// the panel.
bool HomeTabHandover::OpenHome() {
    if (root_.IsActive(UIElementNames::ObjectSelectionPanel)) {
        ObjectSelectionPanelOpened();
        return false;
    }
    // With no inBookstore_ given, home opens as if in the bookstore.
    if (!inBookstore_ || inBookstore_())
        home_.OpenPanel();
    return true;
}

void HomeTabHandover::ObjectSelectionPanelClosed(bool willPlayBuildAnimation) {
    // If the selection panel is active again, neither view is told that it closed.
    if (!OpenHome())
        return;
    uiMain_.ObjectSelectionPanelClosed();
    home_.ObjectSelectionPanelClosed(willPlayBuildAnimation);
}

void HomeTabHandover::SectionCompletePanelOpened() {
    home_.Close();
    uiMain_.SectionCompletePanelOpened();
}

void HomeTabHandover::SectionCompletePanelClosed() {
    // The result is ignored: the section panel has closed whichever view takes the screen.
    OpenHome();
    uiMain_.SectionCompletePanelClosed();
}

}  // namespace korvel::Plovets::UI::Views
