// The input blocker's presenter.
#include "game/UI/Views/Blockers/InputBlockerView.h"

#include "game/UI/Navigation/TabPanels.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views::Blockers {

// Shows and removes the input blocker through the shared tab panel helpers, passing its look in
// one reused property.
void InputBlockerView::Open(bool showLoadingIndicator, bool isTransparent) {
    // Both flags must be set before opening, because the panel reads them only in OnOpened.
    property_->ShowLoadingIndicator = showLoadingIndicator;
    property_->IsTransparent = isTransparent;
    Navigation::TabPanels::Open(root_, UIElementNames::InputBlockerPanel, "Input Blocker Panel",
                                property_);
}

void InputBlockerView::Close() {
    Navigation::TabPanels::Close(root_, UIElementNames::InputBlockerPanel, "Input Blocker Panel");
}

}  // namespace korvel::Plovets::UI::Views::Blockers
