// The game UI's composition root. Initialised with the framework root when
// the UI scene is ready, it builds the views, installs itself as the game
// flow's level view, opens the launch screen and hears the framework's UI
// events (the character dialog opening and every button press become
// effect events). Views of screens that are not built yet join here as they
// come; until the success screen exists a won level stays a moment before the
// game flow goes on to the next.
#pragma once

#include <memory>
#include <vector>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Domain/IUiEventListener.h"
#include "commons/support/SupportSystem.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Launch/LaunchView.h"
#include "game/UI/Views/ExtraTimeOfferView.h"
#include "game/UI/Views/LevelFailureView.h"
#include "game/UI/Views/LevelView.h"
#include "game/UI/Views/LevelHudViews.h"
#include "game/UI/Views/AdOverlayView.h"
#include "game/UI/Views/HouseAdPresenter.h"
#include "game/UI/Views/HomeView.h"
#include "game/UI/Views/SettingsView.h"
#include "game/UI/PiggyBank/PiggyBankUIInitializer.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorView.h"
#include "game/UI/Views/SideMenu/SideMenuView.h"
#include "game/UI/Views/Backdrops/BackdropViews.h"

namespace korvel::Plovets::UI {

class UiMain final : public CoreGameplay::Systems::LevelManagers::ICoreGameplayView,
                     public IUIMain,
                     public korvel::Commons::Sorbel::IUiEventListener,
                     public std::enable_shared_from_this<UiMain> {
public:
    UiMain() = default;
    ~UiMain() override;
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
    Views::LevelView* GetLevelView() const { return levelView_.get(); }
    // The home tab, open while the bookstore is (no navigation bar switches tabs yet).
    Views::HomeView* GetHomeView() const { return homeView_.get(); }
    Views::LevelFailureView* GetLevelFailureView() const { return levelFailureView_.get(); }
    Views::ExtraTimeOfferView* GetExtraTimeOfferView() const { return extraTimeOfferView_.get(); }
    // The top bar, booster bar, lives, pause and warning presenters.
    Views::LevelHudViews* GetLevelHud() const { return levelHud_.get(); }
    Views::AdOverlayView* GetAdOverlayView() const { return adOverlayView_.get(); }
    // The ads' screens join once the services they serve exist (they come up after the UI):
    // the monetization feature calls this before its first ad can be asked for, and each
    // frame tries again for what is still missing.
    void AttachAdViews();
    // Null until the ad service runs with the desktop network (and, in a headless run, is set
    // to draw its ads).
    const std::shared_ptr<Views::HouseAdPresenter>& GetHouseAdPresenter() const {
        return houseAds_;
    }
    // The bookstore's side bars and the cash register's presenter; null before Initialize.
    Views::SideMenu::SideMenuView* GetRightSideMenu() const { return rightSideMenu_.get(); }
    Views::SideMenu::SideMenuView* GetLeftSideMenu() const { return leftSideMenu_.get(); }
    Views::IdleCoin::IdleCoinGeneratorView* GetIdleCoinGeneratorView() const {
        return idleCoinView_.get();
    }
    // Set up once the launch screen has closed.
    PiggyBank::PiggyBankUIInitializer* GetPiggyBankUi() const { return piggyBankUi_.get(); }
    Views::Backdrops::BannerBackgroundView* GetBannerBackground() const {
        return bannerBackground_.get();
    }
    // The one entry point of reward feedback (flying icons, the skip-token animation).
    Feedback::UIFeedbackController* GetFeedbackController() const { return feedback_.get(); }

    // Level life cycle.
    void OnGoingIntoLevel() override;
    void OnExitedTheLevel() override;
    bool IsInLevel() const { return inLevel_; }
    // Closes the side panels' popups (the no-ads offer, then the idle-coin
    // panel) when they are open, once the views have heard of the start.
    void OnLevelStarted(const CoreGameplay::LevelParameters& level) override;
    void StageStarted(CoreGameplay::LevelType type, int currentStage, int totalStage) override;
    void StageCompleted(CoreGameplay::LevelType type, int currentStage, int totalStage) override;
    void OnLevelResulting(const CoreGameplay::LevelParameters& level,
                          const CoreGameplay::LevelResultParameters& result) override;
    void OnLevelDestroying(const CoreGameplay::LevelParameters& level) override;
    // How long a won level stays before the next one starts.
    static constexpr float ResultPause = 1.0f;
    void OnLevelResulted(const CoreGameplay::LevelParameters& level,
                         const CoreGameplay::LevelResultParameters& result) override;

    // The meta panels and the quit command.
    void ObjectSelectionPanelOpened() override;
    void ObjectSelectionPanelClosed() override;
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
    void InitializeLevelViews();
    void InitializeHomeView();
    void InitializeSideMenus();
    void InitializeBackdrops();
    void SetupPiggyBank();
    // Both bars open (home shown) or closed (a level under way).
    void OpenSideMenus(bool open);
    void SubscribeLevelManagerEvents();
    void OnLoadingComplete();

    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::unique_ptr<Launch::LaunchView> launchView_;
    std::unique_ptr<Views::SettingsView> settingsView_;
    std::unique_ptr<Views::LevelView> levelView_;
    std::unique_ptr<Views::HomeView> homeView_;
    std::shared_ptr<Views::SideMenu::SideMenuView> rightSideMenu_;
    std::shared_ptr<Views::SideMenu::SideMenuView> leftSideMenu_;
    std::shared_ptr<Views::IdleCoin::IdleCoinGeneratorView> idleCoinView_;
    std::unique_ptr<PiggyBank::PiggyBankUIInitializer> piggyBankUi_;
    std::unique_ptr<Views::Backdrops::BannerBackgroundView> bannerBackground_;
    std::unique_ptr<Views::Backdrops::MrecBackgroundView> mrecBackground_;
    std::vector<engine::Subscription> adEvents_;
    std::unique_ptr<Views::LevelFailureView> levelFailureView_;
    std::unique_ptr<Views::ExtraTimeOfferView> extraTimeOfferView_;
    std::unique_ptr<Views::LevelHudViews> levelHud_;
    std::unique_ptr<Views::AdOverlayView> adOverlayView_;
    std::shared_ptr<Views::HouseAdPresenter> houseAds_;
    std::weak_ptr<engine::IAdMediationService> houseAdNetwork_;
    bool houseAdsSettled_ = false;
    bool blockerAttached_ = false;
    std::shared_ptr<Feedback::UIFeedbackController> feedback_;
    bool isInitialized_ = false;
    bool loadingComplete_ = false;
    bool inLevel_ = false;
    engine::Tween nextLevel_;
};

}  // namespace korvel::Plovets::UI
