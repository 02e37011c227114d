// The pause panel's commands.
#include "game/UI/Views/LevelPauseView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/TopIndicatorsView.h"

namespace korvel::Plovets::UI::Views {

using Infrastructure::SettingType;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Opens and closes the pause panel and keeps the level clock and the top bar in step with it. Open
// refreshes the switches and opens the panel, then narrows the top bar and stops the clock; Close
// reverses both. Each starts by checking IsActive, so a repeated call changes nothing. feedback_
// is built from services_, so services_ must stay declared before it. The property's commands
// capture this, so the presenter must outlive their use.
LevelPauseView::LevelPauseView(korvel::Commons::Sorbel::Sorbel& root,
                               std::weak_ptr<TopIndicatorsView> topIndicatorsView,
                               Services services)
    : root_(root),
      topIndicatorsView_(std::move(topIndicatorsView)),
      services_(std::move(services)),
      feedback_(root, services_.haptics, UIElementNames::LevelScreen, "OnReturnToMeta"),
      property_(std::make_shared<Elements::Pause::LevelPausePanelProperty>()) {
    ReadSwitches();
    property_->OnClosePanelCommand = [this] { OnClosePanelCommand(); };
    property_->OnReturnHomeCommand = [this] { OnReturnHomeCommand(); };
    property_->OnRestartStageCommand = [this] { OnRestartStageCommand(); };
    property_->OnChangeSettingValueCommand = [this](SettingType type) {
        OnChangeSettingValueCommand(type);
    };
}

void LevelPauseView::ReadSwitches() {
    // Without a setting system the switches keep the values the property already has.
    if (!services_.settings) {
        return;
    }
    property_->IsSoundOn = services_.settings->GetSettingState(SettingType::Sound);
    property_->IsMusicOn = services_.settings->GetSettingState(SettingType::Music);
    property_->IsHapticsOn = services_.settings->GetSettingState(SettingType::Haptic);
}

bool LevelPauseView::IsActive() const {
    return root_.IsActive(UIElementNames::LevelPausePanel);
}

void LevelPauseView::Open() {
    if (IsActive()) {
        return;
    }
    ReadSwitches();
    auto result = root_.Open(UIElementNames::LevelPausePanel, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Failed to open Level Pause Panel. Error: " + result.error().message());
        // After a failed opening the top bar and the clock stay untouched. A clock stopped here
        // could not be restarted by Close, which returns early while the panel is inactive.
        return;
    }
    if (auto top = topIndicatorsView_.lock()) {
        top->OpenTopCoinIndicatorOnly();
    }
    if (services_.pauseLevelTimer) {
        services_.pauseLevelTimer(true);
    }
}

void LevelPauseView::Close() {
    // LevelResulting and OnLevelDestroying also call this when the level was not paused; without
    // the check they would reset the top bar and start the clock.
    if (!IsActive()) {
        return;
    }
    if (auto top = topIndicatorsView_.lock()) {
        // StageStarted is reused to bring back the stage's counters; no new stage begins here.
        top->StageStarted();
    }
    if (services_.pauseLevelTimer) {
        services_.pauseLevelTimer(false);
    }
    auto result = root_.Close(UIElementNames::LevelPausePanel);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Failed to close Level Pause Panel. Error: " + result.error().message());
    }
}

void LevelPauseView::OnClosePanelCommand() {
    feedback_.Play();
    Close();
}

void LevelPauseView::OnRestartStageCommand() {
    feedback_.Play();
    CoreGameplay::GameplayEvents::TriggerRestartStageButtonPressed();
    Close();
}

void LevelPauseView::OnReturnHomeCommand() {
    feedback_.Play();
    // The lives system is asked to handle the quit; this command does not close the panel itself.
    if (services_.lives) {
        services_.lives->PlayerAttemptedToQuitLevel();
    }
}

void LevelPauseView::OnChangeSettingValueCommand(SettingType type) {
    if (services_.settings) {
        services_.settings->ToggleSettingState(type);
    }
    feedback_.Play();
}

}  // namespace korvel::Plovets::UI::Views
