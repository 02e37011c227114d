// The failure screen's opening and commands.
#include "game/UI/Views/LevelFailureView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Shows the failure screen for a lost level and hands the player's choice to the game flow. One
// property object serves every opening: its commands are bound once here, and OnLevelResulted
// refreshes its values before OpenPanel passes it on. Home and restart do not close the screen
// themselves; they pass ClosePanel as a callback for the service to call. Commands and callbacks
// capture this, so the presenter must outlive their use.
LevelFailureView::LevelFailureView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      property_(std::make_shared<Screens::LevelFailureProperty>()) {
    property_->OnReturnHomeCommand = [this] { OnReturnToMetaCommand(); };
    property_->OnRestartLevelCommand = [this] { OnRestartLevelCommand(); };
}

void LevelFailureView::OnLevelResulted(const CoreGameplay::LevelParameters& level, bool success) {
    if (success)
        return;
    // The property gets the index plus one: a levelIndex of 0 is passed as 1, and 4 as 5.
    property_->LevelIndex = level.levelIndex + 1;
    // A missing service counts as no affordable task; calling an empty std::function would throw.
    property_->HasAvailableTask = services_.hasAffordableTask && services_.hasAffordableTask();
    OpenPanel();
}

void LevelFailureView::OpenPanel() {
    auto result = root_.Open(UIElementNames::LevelFailureScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Level Failure Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void LevelFailureView::ClosePanel() {
    auto result = root_.Close(UIElementNames::LevelFailureScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Level Failure Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

void LevelFailureView::OnReturnToMetaCommand() {
    PlayHapticFeedback();
    // Without this service the press gives its feedback and the screen stays open.
    if (services_.returnToMeta)
        services_.returnToMeta([this] { ClosePanel(); });
}

void LevelFailureView::OnRestartLevelCommand() {
    PlayHapticFeedback();
    if (services_.restartLevel)
        services_.restartLevel([this] { ClosePanel(); });
}

void LevelFailureView::PlayHapticFeedback() {
    // Haptics are optional; the screen's press event below goes out either way.
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::LevelFailureScreen, "OnReturnToMetaCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
