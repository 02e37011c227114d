// The game UI's composition root. Initialised with the framework root when
// the UI scene is ready, it builds the views, installs itself as the game
// flow's level view, opens the launch screen and hears the framework's UI
// events (the character dialog opening and every button press become
// effect events). Views of screens that are not built yet join here as they
// come; until then a level result stays a moment before the game flow goes
// on, and a clock that runs out is not extended, so the level fails.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Domain/IUiEventListener.h"
#include "commons/support/SupportSystem.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Launch/LaunchView.h"
#include "game/UI/Views/SettingsView.h"

namespace korvel::Plovets::UI {

class UiMain final : public CoreGameplay::Systems::LevelManagers::ICoreGameplayView,
                     public CoreGameplay::Systems::LevelManagers::IExtraTimeOfferView,
                     public IUIMain,
                     public korvel::Commons::Sorbel::IUiEventListener,
                     public std::enable_shared_from_this<UiMain> {
public:
    UiMain() = default;
    UiMain(const UiMain&) = delete;
    UiMain& operator=(const UiMain&) = delete;

    // root lives for the whole run. support: the registry whose completion
    // ends the launch bar (none: the game's own, when there is one).
    void Initialize(korvel::Commons::Sorbel::Sorbel& root,
                    korvel::Commons::Support::SupportSystem* support = nullptr);
    // Every frame, once initialised.
    void Update();
    bool IsInitialized() const { return isInitialized_; }
    // True once the launch screen has closed.
    bool IsLoadingComplete() const { return loadingComplete_; }
    Launch::LaunchView* GetLaunchView() const { return launchView_.get(); }
    Views::SettingsView* GetSettingsView() const { return settingsView_.get(); }
    // The one entry point of reward feedback (flying icons, the skip-token animation).
    Feedback::UIFeedbackController* GetFeedbackController() const { return feedback_.get(); }

    // Level life cycle.
    void OnGoingIntoLevel() override { inLevel_ = true; }
    void OnExitedTheLevel() override;
    bool IsInLevel() const { return inLevel_; }
    // Closes the side panels' popups (the no-ads offer, then the idle-coin
    // panel) when they are open, once the views have heard of the start.
    void OnLevelStarted(const CoreGameplay::LevelParameters& level) override;
    static constexpr float ResultPause = 1.0f;
    void OnLevelResulted(const CoreGameplay::LevelParameters& level,
                         const CoreGameplay::LevelResultParameters& result) override;

    // The extra-time offer, until its popup exists.
    void SetTimeController(
        CoreGameplay::Systems::LevelManagers::ILevelTimeController& controller) override {
        timeController_ = &controller;
    }
    void TimeEnded() override;
    void RewardedVideoWatched(bool) override {}

    // The meta panels and the quit command.
    void ObjectSelectionPanelOpened() override {}
    void ObjectSelectionPanelClosed() override {}
    void SectionCompletePanelOpened() override {}
    void SectionCompletePanelClosed() override {}
    void OnQuitLevelButtonPressed() override;

    // UI events of the framework.
    void OnElementOpening(const std::string& id) override;
    void OnElementClosing(const std::string&) override {}
    void OnSubElementEvent(const std::string& parentId, const std::string& elementId,
                           const std::string& eventType) override;

private:
    void InitializeViews(korvel::Commons::Support::SupportSystem* support);
    void SubscribeLevelManagerEvents();
    void OnLoadingComplete();

    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::unique_ptr<Launch::LaunchView> launchView_;
    std::unique_ptr<Views::SettingsView> settingsView_;
    std::unique_ptr<Feedback::UIFeedbackController> feedback_;
    bool isInitialized_ = false;
    bool loadingComplete_ = false;
    bool inLevel_ = false;
    CoreGameplay::Systems::LevelManagers::ILevelTimeController* timeController_ = nullptr;
    engine::Tween nextLevel_;
};

}  // namespace korvel::Plovets::UI
