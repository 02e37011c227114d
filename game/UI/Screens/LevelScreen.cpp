// The level screen's set-up at each level start and its stage events.
#include "game/UI/Screens/LevelScreen.h"

#include <fmt/format.h>

#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::UI::Screens {

namespace Sorbel = korvel::Commons::Sorbel;
using Data::LevelDifficulty;

// Initialisation builds the timed-level controller and installs it in the level manager as plain
// pointers, which OnDestroy takes out again while both still exist. Each opening subscribes to the
// property's stage events and prepares the HUD for the level; after that, a stage start shows the
// buttons and stage text, and a stage completion hides the buttons. A level manager set beforehand
// is kept, otherwise the running game's is used. If there is none, the screen still opens, without
// being connected to a clock.
Sorbel::UiResult<Sorbel::UiError> LevelScreen::Initialize(Sorbel::IUiWindowManager& manager) {
    if (auto* words = wordConstructedFeedbackUI.Get())
        words->Initialize();
    if (auto* banner = difficultyIndicator.Get())
        banner->Initialize();
    timedLevelsController_ = std::make_unique<Elements::TimedLevelsVisualController>();
    timedLevelsController_->Initialize(timedLevelsControllerSettings);
    if (levelManager.expired()) {
        if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager)
            levelManager = core->LevelManager;
    }
    if (auto clock = levelManager.lock()) {
        clock->SetRemainingTimeIndicatorUI(&timedLevelsController_->RemainingTimeIndicator());
        clock->GetStageController().TimeController().BoosterHandler()
            .SetFreezeTimeBoosterIndicatorUI(timedLevelsController_.get());
    }
    return UiPanel::Initialize(manager);
}

void LevelScreen::OnDestroy() {
    // The clock outlives the screen at shutdown: it must not call into a gone bar.
    if (auto clock = levelManager.lock(); clock && timedLevelsController_) {
        clock->SetRemainingTimeIndicatorUI(nullptr);
        clock->GetStageController().TimeController().BoosterHandler()
            .SetFreezeTimeBoosterIndicatorUI(nullptr);
    }
    // These callbacks capture the screen, so they are released even if it is destroyed without
    // having been closed.
    stageStarted_.Reset();
    stageCompleted_.Reset();
}

// Initialize must have run before an opening with a property, since the timed-level controller is
// used here without a null check.
void LevelScreen::OnOpened() {
    if (property) {
        stageCompleted_ = property->OnStageCompleted.SubscribeScoped([this] { ShowButtons(false); });
        stageStarted_ = property->OnStageStarted.SubscribeScoped(
            [this](CoreGameplay::LevelType, int current, int total) {
                OnStageStarted(current, total);
            });
        timedLevelsController_->LevelStarted(property->LevelParameters);
        UpdateIndicatorsBasedOnDifficulty();
        if (auto* words = wordConstructedFeedbackUI.Get())
            words->PrepareForNewLevel();
        // The stored index is zero-based: index 0 reads "Level 1".
        if (auto* number = levelNumberText.Get())
            number->SetText(fmt::format("Level {0}", property->LevelParameters.levelIndex + 1));
        if (auto* banner = difficultyIndicator.Get())
            banner->LevelStarted(property->LevelParameters.difficulty);
    }
    UiPanel::OnOpened();
}

// The subscriptions belong to this opening's property. The next opening makes its own on whichever
// property is set then.
void LevelScreen::OnClosed() {
    stageStarted_.Reset();
    stageCompleted_.Reset();
    UiPanel::OnClosed();
}

void LevelScreen::ShowButtons(bool shown) {
    for (const auto* button : {&returnHomeButton, &resetStageButton}) {
        if (auto* b = button->Get())
            b->SetActive(shown);
    }
}

void LevelScreen::OnStageStarted(int currentPhase, int totalPhase) {
    // Index 0, the first level, keeps both buttons hidden; from index 1 on, each stage start
    // brings back what the last completion hid. A missing property also hides them.
    ShowButtons(property && property->LevelParameters.levelIndex != 0);
    if (auto* stage = phaseText.Get())
        stage->PhaseStarted(currentPhase, totalPhase);
}

// Sets the label text, label image and root colour together, since the screen may still show the
// previous level's. Below Hard, the root returns to its default colour and the label goes; Hard
// and VeryHard each take their own pair of colours. The caller guarantees a property.
void LevelScreen::UpdateIndicatorsBasedOnDifficulty() {
    const LevelDifficulty d = property->LevelParameters.difficulty;
    const bool labelled = d == LevelDifficulty::Hard || d == LevelDifficulty::VeryHard;
    if (auto* label = difficultyLabelText.Get())
        label->gameObject().SetActive(labelled);
    auto* root = rootIndicatorBackground.Get();
    auto* labelImage = difficultyLabelImage.Get();
    if (d < LevelDifficulty::Hard) {
        if (root != nullptr)
            root->SetColor(defaultDifficultyRootIndicatorBackground);
        if (labelImage != nullptr)
            labelImage->gameObject().SetActive(false);
        return;
    }
    // For a value above Hard other than VeryHard, the label text is already hidden, and the root
    // and label image keep their last look.
    if (!labelled)
        return;
    const bool hard = d == LevelDifficulty::Hard;
    if (root != nullptr) {
        root->SetColor(hard ? hardDifficultyRootIndicatorBackground
                            : veryHardDifficultyRootIndicatorBackground);
    }
    if (labelImage != nullptr) {
        labelImage->SetColor(hard ? hardDifficultyLabelColor : veryHardDifficultyLabelColor);
        labelImage->gameObject().SetActive(true);
    }
    if (auto* label = difficultyLabelText.Get())
        label->SetText(Data::EnumConversionUtility::GetLevelDifficultyText(d));
}

// Restarts only the banner, leaving the time bar, word counter and stage subscriptions of the
// running level untouched.
void LevelScreen::ReplayDifficultyBanner() {
    if (auto* banner = difficultyIndicator.Get(); banner != nullptr && property)
        banner->LevelStarted(property->LevelParameters.difficulty);
}

void LevelScreen::ReturnHomeCommand() {
    if (property && property->OnReturnHomeCommand)
        property->OnReturnHomeCommand();
}

// Only forwards the press; the buttons and stage text change when the property raises its stage
// events.
void LevelScreen::ResetStageCommand() {
    if (property && property->OnResetStageCommand)
        property->OnResetStageCommand();
}

}  // namespace korvel::Plovets::UI::Screens
