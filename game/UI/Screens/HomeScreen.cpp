// The home screen's set-up at each opening, its buttons and its build-progress animation.
#include "game/UI/Screens/HomeScreen.h"

#include <fmt/format.h>

#include "commons/fx/FxSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::UI::Screens {

namespace Sorbel = korvel::Commons::Sorbel;
using Data::LevelDifficulty;

// Initialisation wires what lasts for the screen's life, each opening fills the texts, slider and
// dot from the property, and Close undoes the per-opening part. While open, property events refill
// the slider or play the build animation; when that animation's tween completes, a timer hides its
// root after a delay. The id of that timer is shared state: replaying, closing and destroying all
// cancel it. The animation's resting position is recorded here, before it can play, and put back
// at each play.
Sorbel::UiResult<Sorbel::UiError> HomeScreen::Initialize(Sorbel::IUiWindowManager& manager) {
    if (auto* rect = buildProgressAnimationRect.Get())
        buildAnimationInitialPos_ = rect->anchoredPosition();
    if (timers.expired()) {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->TimerSystem)
            timers = infra->TimerSystem;
    }
    if (auto* tween = buildProgressAnimation.Get()) {
        buildComplete_ =
            tween->onComplete.SubscribeScoped([this] { OnBuildProgressAnimationComplete(); });
    }
    // Subscribed before the opener is asked below, so an activation raised during that call still
    // reaches this screen.
    developerMenu_ = DeveloperMenu::DevMenuOpener::OnActivateDeveloperMenuButton.SubscribeScoped(
        [this] { ShowDeveloperMenuButton(); });
    if (auto* opener = devMenuOpener.Get()) {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->DeveloperSystem)
            opener->TryToEnableDevMenuButton(*infra->DeveloperSystem);
    }
    return UiPanel::Initialize(manager);
}

void HomeScreen::OnOpened() {
    if (property) {
        SetDifficultyVisuals();
        if (auto* text = levelText.Get())
            text->SetText(fmt::format("Level {0}", property->StandardLevelNumber));
        FillTaskProgress();
        ShowTaskNotification();
        taskProgressUpdated_ =
            property->OnTaskProgressUpdated.SubscribeScoped([this] { FillTaskProgress(); });
        itemPlaced_ = property->OnItemPlaced.SubscribeScoped(
            [this](bool willPlayAnimation) { OnItemPlaced(willPlayAnimation); });
    }
    UiPanel::OnOpened();
}

// Needs a property, which the caller has checked. Difficulties below Hard hide the ribbon and
// glow; Hard and VeryHard colour both images before showing them, so they don't appear in the last
// level's colour.
void HomeScreen::SetDifficultyVisuals() {
    const LevelDifficulty d = property->NextLevelParameters.difficulty;
    auto* ribbon = difficultyRibbonImage.Get();
    auto* glow = difficultyGlowImage.Get();
    auto show = [ribbon, glow](bool shown) {
        for (auto* image : {ribbon, glow}) {
            if (image != nullptr)
                image->gameObject().SetActive(shown);
        }
    };
    if (d < LevelDifficulty::Hard) {
        show(false);
        return;
    }
    // A value above Hard that is not VeryHard has no colour here, so the images stay as they were.
    if (d != LevelDifficulty::Hard && d != LevelDifficulty::VeryHard)
        return;
    const engine::Color colour = d == LevelDifficulty::Hard ? hardLevelColor : veryHardLevelColor;
    for (auto* image : {ribbon, glow}) {
        if (image != nullptr)
            image->SetColor(colour);
    }
    show(true);
    if (auto* text = difficultyText.Get())
        text->SetText(Data::EnumConversionUtility::GetLevelDifficultyText(d));
}

// Moves the slider from where it stands now to the new progress. With the slider at 0.4 and a
// progress of 0.6, it runs from 0.4 to 0.6 over fillDuration seconds.
void HomeScreen::FillTaskProgress() {
    auto* slider = taskProgress.Get();
    if (slider == nullptr || !property)
        return;
    sliderTarget_ = property->TaskProgress;
    // A fill still running would write to the same slider as the new one, so it is stopped first.
    fill_.Kill();
    // The tween holds a handle and looks it up at every step, so a slider that goes away mid-fill
    // is skipped instead of being reached through a stale pointer.
    engine::Handle<engine::Slider> target = slider;
    fill_ = engine::Tweens::To(
        [target] { return target.Get() != nullptr ? target.Get()->value() : 0.0f; },
        [target](float value) {
            if (auto* s = target.Get())
                s->SetValueWithoutNotify(value);
        },
        sliderTarget_, fillDuration);
}

void HomeScreen::ShowTaskNotification() {
    if (auto* dot = taskNotification.Get(); dot != nullptr && property)
        dot->SetActive(property->HasAvailableTask);
}

// The dot is refreshed even when no animation is wanted, since placing an item can change whether
// a task is affordable.
void HomeScreen::OnItemPlaced(bool willPlayAnimation) {
    ShowTaskNotification();
    if (willPlayAnimation)
        PlayBuildAnimation();
}

void HomeScreen::PlayBuildAnimation() {
    if (auto* animator = buildAnimator.Get()) {
        animator->ResetTrigger(ProgressingTrigger);
        animator->SetTrigger(ProgressingTrigger);
    }
    if (auto* rect = buildProgressRect.Get())
        rect->SetAsLastSibling();
    // A hide left over from the previous play would otherwise switch off the root in the middle of
    // this one.
    CancelHideTimer();
    if (auto* rect = buildProgressAnimationRect.Get())
        rect->SetAnchoredPosition(buildAnimationInitialPos_);
    if (auto* flux = Init::GameSystems::Flux(); flux != nullptr && flux->Fx())
        flux->Fx()->Invoke(Gameflow::GameFx::GameFxEvents::BuildBarProgress);
    if (auto* root = buildAnimationRoot.Get())
        root->SetActive(true);
    if (auto* tween = buildProgressAnimation.Get()) {
        tween->Pause();
        tween->Restart();
    }
}

// Starts the delayed hide. With no timer system left there is nothing to wait on, so the root is
// hidden at once.
void HomeScreen::OnBuildProgressAnimationComplete() {
    CancelHideTimer();
    auto clock = timers.lock();
    if (!clock) {
        if (auto* root = buildAnimationRoot.Get())
            root->SetActive(false);
        return;
    }
    engine::Handle<engine::GameObject> root = buildAnimationRoot;
    buildAnimationTimer_ = clock->RegisterTimer(delayToHideAnimation, [this, root](const std::string&) {
        // The timer has fired, so its id is forgotten; a later cancel then finds nothing pending.
        buildAnimationTimer_.clear();
        if (auto* shown = root.Get())
            shown->SetActive(false);
    });
}

void HomeScreen::CancelHideTimer() {
    if (buildAnimationTimer_.empty())
        return;
    if (auto clock = timers.lock())
        clock->CancelTimer(buildAnimationTimer_);
    // Cleared even when the timer system is already gone, so an empty id keeps meaning that no
    // hide is pending.
    buildAnimationTimer_.clear();
}

// The developer-menu and tween subscriptions are kept, because they were made in initialisation
// and must work at the next opening.
Sorbel::UiResult<Sorbel::UiError> HomeScreen::Close() {
    taskProgressUpdated_.Reset();
    itemPlaced_.Reset();
    if (auto* root = buildAnimationRoot.Get())
        root->SetActive(false);
    CancelHideTimer();
    if (auto* tween = buildProgressAnimation.Get())
        tween->Pause();
    fill_.Kill();
    return UiPanel::Close();
}

// The subscriptions and the hide timer hold callbacks that capture this screen, so all are
// released before it goes.
void HomeScreen::OnDestroy() {
    taskProgressUpdated_.Reset();
    itemPlaced_.Reset();
    developerMenu_.Reset();
    buildComplete_.Reset();
    CancelHideTimer();
    fill_.Kill();
}

void HomeScreen::ShowDeveloperMenuButton() {
    // One activation is enough, so the subscription ends with the first.
    developerMenu_.Reset();
    if (auto* button = devMenuButton.Get())
        button->SetActive(true);
}

void HomeScreen::PlayCommand() {
    if (property && property->OnPlayCommand)
        property->OnPlayCommand();
}

void HomeScreen::OpenTaskPanelCommand() {
    if (property && property->OnOpenTasksPanelCommand)
        property->OnOpenTasksPanelCommand();
}

}  // namespace korvel::Plovets::UI::Screens
