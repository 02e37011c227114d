// The level screen's opening, closing and commands.
#include "game/UI/Views/LevelView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using CoreGameplay::GameplayEvents;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Gives each level start a fresh property, opens the level screen with it and closes that screen
// again when the level ends. Two subscriptions pass stage starts and completions to whichever
// property is current, so a stage event before the first level start is dropped. The property's
// hooks bring button presses back here, where quitting is handed to the lives system and a stage
// reset is announced as a gameplay event. The property has to be built before the screen is
// opened, which is the order LevelStarted keeps.
LevelView::LevelView(korvel::Commons::Sorbel::Sorbel& root,
                     CoreGameplay::Systems::LevelManagers::ICoreGameplayView* uiMain,
                     Services services)
    : root_(root), uiMain_(uiMain), services_(std::move(services)) {
    (void)uiMain_;
    stageStarted_ = GameplayEvents::OnStageStarted.SubscribeScoped(
        [this](CoreGameplay::LevelType type, int current, int total) {
            if (property_)
                property_->TriggerStageStarted(type, current, total);
        });
    stageCompleted_ =
        GameplayEvents::OnStageCompleted.SubscribeScoped([this](CoreGameplay::LevelType, int, int) {
            if (property_)
                property_->TriggerStageCompleted();
        });
}

void LevelView::LevelStarted(const CoreGameplay::LevelParameters& levelParameters) {
    UpdateProperty(levelParameters);
    OpenPanel();
}

// The new property is filled completely before it replaces the old one. A screen still holding the
// previous property keeps it unchanged, and stage events go to the new one from the assignment on.
void LevelView::UpdateProperty(const CoreGameplay::LevelParameters& levelParameters) {
    auto property = std::make_shared<Screens::LevelScreenProperty>();
    property->LevelParameters = levelParameters;
    property->OnReturnHomeCommand = [this] { OnReturnHomeCommand(); };
    property->OnResetStageCommand = [this] { OnResetStageCommand(); };
    property_ = std::move(property);
}

void LevelView::OpenPanel() {
    auto result = root_.Open(UIElementNames::LevelScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Level Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

// Several level-end paths lead here, so a later call that finds the screen inactive returns
// quietly.
void LevelView::ClosePanel() {
    if (!root_.IsActive(UIElementNames::LevelScreen))
        return;
    auto result = root_.Close(UIElementNames::LevelScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Level Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

void LevelView::OnLaunchScreenClosed() {
    if (!root_.IsActive(UIElementNames::LevelScreen))
        return;
    for (auto* element : root_.OpenElements(UIElementNames::LevelScreen)) {
        // The lookup by name hands out general elements, so one that is not a LevelScreen is
        // passed over.
        if (auto* screen = dynamic_cast<Screens::LevelScreen*>(element))
            screen->ReplayDifficultyBanner();
    }
}

void LevelView::OnReturnHomeCommand() {
    PlayHapticFeedback();
    // Only the request is made here; the screen stays open until one of the level-end calls
    // reaches ClosePanel.
    if (services_.lives)
        services_.lives->PlayerAttemptedToQuitLevel();
}

void LevelView::OnResetStageCommand() {
    PlayHapticFeedback();
    GameplayEvents::TriggerRestartStageButtonPressed();
}

void LevelView::OnOpenLevelPausePanelCommand() {
    PlayHapticFeedback();
    if (services_.openLevelPause) {
        services_.openLevelPause();
    }
}

void LevelView::PlayHapticFeedback() {
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::LevelScreen, "OnReturnToMeta",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
