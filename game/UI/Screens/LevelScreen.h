// The level screen, open while a level is played: the level number, the stage text, the
// difficulty label and root colour, the return-home and reset-stage buttons (hidden on the
// first level and between a won stage and the next), the word counter and praise, the
// difficulty banner and, on timed levels, the time bar and the frost of a frozen clock.
#pragma once

#include <memory>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/LevelHud/LevelDifficultyIndicator.h"
#include "game/UI/Elements/LevelHud/PhaseTextUI.h"
#include "game/UI/Elements/LevelHud/TimedLevelsVisualController.h"
#include "game/UI/Elements/LevelHud/WordConstructedFeedbackUI.h"
#include "game/UI/Screens/LevelScreenProperty.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {
class LevelManager;
}

namespace korvel::Plovets::UI::Screens {

class LevelScreen final : public korvel::Commons::Sorbel::UiPanel<LevelScreenProperty> {
public:
    engine::Handle<engine::Text> levelNumberText;
    engine::Handle<engine::GameObject> resetStageButton;
    engine::Handle<engine::GameObject> returnHomeButton;
    engine::Handle<Elements::PhaseTextUI> phaseText;
    engine::Handle<Elements::WordConstructedFeedbackUI> wordConstructedFeedbackUI;
    engine::Handle<Elements::LevelDifficultyIndicator> difficultyIndicator;
    // Flat colours stand for the root indicator's three backgrounds.
    engine::Handle<engine::Image> rootIndicatorBackground;
    engine::Color defaultDifficultyRootIndicatorBackground = engine::Color::white();
    engine::Color hardDifficultyRootIndicatorBackground = engine::Color::white();
    engine::Color veryHardDifficultyRootIndicatorBackground = engine::Color::white();
    engine::Handle<engine::Text> difficultyLabelText;
    engine::Handle<engine::Image> difficultyLabelImage;
    engine::Color hardDifficultyLabelColor = engine::Color::white();
    engine::Color veryHardDifficultyLabelColor = engine::Color::white();
    Elements::TimedLevelsVisualController::Settings timedLevelsControllerSettings;

    // Where the time bar and the frost are installed; the running game's level manager when
    // none is set before the screen is initialised.
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> levelManager;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;

    void ReturnHomeCommand();
    void ResetStageCommand();
    // Shows the difficulty banner of the level again: a level that started under the launch
    // screen had its banner hidden there.
    void ReplayDifficultyBanner();

    Elements::TimedLevelsVisualController* TimedLevelsController() const {
        return timedLevelsController_.get();
    }

protected:
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    void UpdateIndicatorsBasedOnDifficulty();
    void OnStageStarted(int currentPhase, int totalPhase);
    void ShowButtons(bool shown);

    std::unique_ptr<Elements::TimedLevelsVisualController> timedLevelsController_;
    engine::Subscription stageStarted_;
    engine::Subscription stageCompleted_;
};

}  // namespace korvel::Plovets::UI::Screens
