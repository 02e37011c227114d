// Closing a placeholder.
#include "game/UI/Elements/PlaceholderPanel.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::UI::Elements {

// Closes this instance through the window manager under its id and multi-index, and raises
// closeRequested only once that close has succeeded.
void PlaceholderPanel::OnCloseCommand() {
    // A repeated press that finds the panel already inactive stops here, so it logs no error and
    // does not raise the event again.
    if (windowManager == nullptr || !windowManager->IsActive(Id(), MultiIndex())) {
        return;
    }
    auto result = windowManager->Close(Id(), MultiIndex());
    if (!result.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::LogError(
            Id() + " did not close successfully. Error: " + result.error().message());
        return;
    }
    closeRequested.Raise();
}

void PlaceholderPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                                            int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0) {
        OnCloseCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements
