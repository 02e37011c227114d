// The home tab of the bookstore: the next level's number with a ribbon for hard and very hard
// levels, the play button, the tasks button with the section's progress and a dot when a task
// is affordable, the build-progress animation played after an item was placed, and the
// developer-menu button once the developer menu is unlocked.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Elements/UiPanel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DeveloperMenu/DevMenuOpener.h"
#include "game/UI/Screens/HomePanelProperty.h"

namespace korvel::Plovets::UI::Screens {

class HomeScreen final : public korvel::Commons::Sorbel::UiPanel<HomePanelProperty> {
public:
    static constexpr const char* ProgressingTrigger = "Progressing";

    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Animator> buildAnimator;
    engine::Handle<engine::Slider> taskProgress;
    float fillDuration = 0.25f;
    engine::Handle<engine::GameObject> taskNotification;
    engine::Handle<engine::RectTransform> buildProgressRect;
    engine::Handle<engine::GameObject> buildAnimationRoot;
    engine::Handle<engine::RectTransform> buildProgressAnimationRect;
    engine::Handle<engine::AuthoredTween> buildProgressAnimation;
    float delayToHideAnimation = 0.5f;
    engine::Handle<engine::Text> difficultyText;
    engine::Handle<engine::Image> difficultyRibbonImage;
    engine::Handle<engine::Image> difficultyGlowImage;
    engine::Color hardLevelColor = engine::Color::white();
    engine::Color veryHardLevelColor = engine::Color::white();
    engine::Handle<engine::GameObject> devMenuButton;
    // Asked at initialisation whether this device unlocks the developer menu.
    engine::Handle<DeveloperMenu::DevMenuOpener> devMenuOpener;

    // Game-time timers hide the build animation; the running game's when none is set before
    // the screen is initialised.
    std::weak_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Close() override;

    void PlayCommand();
    void OpenTaskPanelCommand();
    void OnBuildProgressAnimationComplete();

    // Empty when no hide is pending.
    const std::string& BuildAnimationTimer() const { return buildAnimationTimer_; }
    engine::Vector2 BuildAnimationInitialPos() const { return buildAnimationInitialPos_; }
    // The slider's value once its fill tween has run.
    float TaskProgressTarget() const { return sliderTarget_; }

protected:
    void OnOpened() override;
    void OnDestroy() override;

private:
    void SetDifficultyVisuals();
    void FillTaskProgress();
    void ShowTaskNotification();
    void OnItemPlaced(bool willPlayAnimation);
    void PlayBuildAnimation();
    void CancelHideTimer();
    void ShowDeveloperMenuButton();

    engine::Vector2 buildAnimationInitialPos_;
    std::string buildAnimationTimer_;
    float sliderTarget_ = 0.0f;
    engine::Tween fill_;
    engine::Subscription taskProgressUpdated_;
    engine::Subscription itemPlaced_;
    engine::Subscription developerMenu_;
    engine::Subscription buildComplete_;
};

}  // namespace korvel::Plovets::UI::Screens
