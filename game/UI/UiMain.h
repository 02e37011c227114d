// The game UI's composition root. Initialised with the framework root when
// the UI scene is ready, it builds the views, installs itself as the game
// flow's level view, opens the launch screen and hears the framework's UI
// events (the character dialog opening and every button press become
// effect events). Views of screens that are not built yet join here as they
// come. A won level opens the success screen, whose buttons lead on.
#pragma once

#include <memory>
#include <vector>

#include "commons/monetization/RVSystem.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Domain/IUiEventListener.h"
#include "commons/support/SupportSystem.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Launch/LaunchView.h"
#include "game/UI/Views/ExtraTimeOfferView.h"
#include "game/UI/Views/LevelFailureView.h"
#include "game/UI/Views/LevelSuccessView.h"
#include "game/UI/Views/LevelView.h"
#include "game/UI/Views/LevelHudViews.h"
#include "game/UI/Views/AdOverlayView.h"
#include "game/UI/Views/HouseAdPresenter.h"
#include "game/UI/Navigation/NavigationView.h"
#include "game/UI/Views/HomeView.h"
#include "game/UI/Views/OfferView.h"
#include "game/UI/Views/SectionCompletePanelView.h"
#include "game/UI/Views/MetaView.h"
#include "game/UI/Views/StoreDialogPresenter.h"
#include "game/UI/Views/ShopView.h"
#include "game/UI/Views/ShopNavigationRelay.h"
#include "game/UI/Views/ShopOfferPopupView.h"
#include "game/UI/Views/ShopPurchaseCompletedView.h"
#include "game/UI/Views/SettingsView.h"
#include "game/UI/Views/FtueView.h"
#include "game/UI/Views/NarrativeView.h"
#include "commons/localization/ILocalizationProvider.h"
#include "game/UI/PiggyBank/PiggyBankUIInitializer.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorView.h"
#include "game/UI/Views/SideMenu/SideMenuView.h"
#include "game/UI/Views/Backdrops/BackdropViews.h"
#include "game/UI/Views/Blockers/InputBlockerView.h"
#include "game/UI/Views/Blockers/LevelLoadingView.h"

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
    // Where the narrative dialogs find their lines; set before Initialize.
    void SetLocalization(
        std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization) {
        localization_ = std::move(localization);
    }
    // Every frame, once initialised.
    void Update();
    bool IsInitialized() const { return isInitialized_; }
    // True once the launch screen has closed.
    bool IsLoadingComplete() const { return loadingComplete_; }
    Launch::LaunchView* GetLaunchView() const { return launchView_.get(); }
    Views::SettingsView* GetSettingsView() const {
        return navigation_ ? navigation_->GetSettingsView() : nullptr;
    }
    Views::LevelView* GetLevelView() const { return levelView_.get(); }
    // The main menu's bar and tabs, shown while the bookstore is.
    Navigation::NavigationView* GetNavigationView() const { return navigation_.get(); }
    Views::HomeView* GetHomeView() const {
        return navigation_ ? navigation_->GetHomeView() : nullptr;
    }
    // Shows a completed bookstore section and flies its rewards; the meta view opens it.
    Views::SectionCompletePanelView* GetSectionCompletePanelView() const {
        return sectionCompletePanelView_.get();
    }
    // The press blocker around purchases and the cover over a level being built or torn down.
    Views::Blockers::InputBlockerView* GetInputBlockerView() const { return inputBlockerView_.get(); }
    Views::Blockers::LevelLoadingView* GetLevelLoadingView() const { return levelLoadingView_.get(); }
    // The bookstore plugin's display: the option choice and the section completion.
    Views::MetaView* GetMetaView() const { return metaView_.get(); }
    Views::LevelFailureView* GetLevelFailureView() const { return levelFailureView_.get(); }
    Views::LevelSuccessView* GetLevelSuccessView() const { return levelSuccessView_.get(); }
    Views::ExtraTimeOfferView* GetExtraTimeOfferView() const { return extraTimeOfferView_.get(); }
    // The top bar, booster bar, lives, pause and warning presenters.
    Views::LevelHudViews* GetLevelHud() const { return levelHud_.get(); }
    Views::AdOverlayView* GetAdOverlayView() const { return adOverlayView_.get(); }
    // The tutorial's control and the narrative dialogs.
    const std::shared_ptr<Views::FtueView>& GetFtueView() const { return ftueView_; }
    const std::shared_ptr<Views::NarrativeView>& GetNarrativeView() const { return narrativeView_; }
    // The ads' screens join once the services they serve exist (they come up after the UI):
    // the monetization feature calls this before its first ad can be asked for, and each
    // frame tries again for what is still missing.
    void AttachAdViews();
    // Null until the ad service runs with the desktop network (and, in a headless run, is set
    // to draw its ads).
    const std::shared_ptr<Views::HouseAdPresenter>& GetHouseAdPresenter() const {
        return houseAds_;
    }
    // The in-level offers (the gold offer and the skip-level offer).
    Views::OfferView* GetOfferView() const { return offerView_.get(); }
    // Null until the desktop store exists; it then draws the store's purchase sheet.
    const std::shared_ptr<Views::StoreDialogPresenter>& GetStoreDialogPresenter() const {
        return storeDialog_;
    }
    // Null until the shop exists; then the shop tab's presenter.
    const std::shared_ptr<Views::ShopView>& GetShopView() const { return shopView_; }
    const std::shared_ptr<Views::ShopOfferPopupView>& GetShopOfferPopupView() const {
        return shopOfferPopupView_;
    }
    const std::shared_ptr<Views::ShopPurchaseCompletedView>& GetShopPurchaseCompletedView() const {
        return shopPurchaseCompletedView_;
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
    void OnLevelCreating(const CoreGameplay::LevelParameters& level) override;
    void OnLevelCreated(const CoreGameplay::LevelParameters& level) override;
    void OnLevelDestroyed(const CoreGameplay::LevelParameters& level) override;
    void OnLevelResulted(const CoreGameplay::LevelParameters& level,
                         const CoreGameplay::LevelResultParameters& result) override;

    // The meta panels take the screen from the top bar and give it back; the section-complete
    // panel does as the object-selection panel does.
    void ObjectSelectionPanelOpened() override;
    void ObjectSelectionPanelClosed() override;
    // Also tells a tutorial waiting for a completed section.
    void SectionCompletePanelOpened() override;
    void SectionCompletePanelClosed() override { ObjectSelectionPanelClosed(); }
    void OnQuitLevelButtonPressed() override;

    // UI events of the framework.
    void OnElementOpening(const std::string& id) override;
    void OnElementClosing(const std::string&) override {}
    void OnSubElementEvent(const std::string& parentId, const std::string& elementId,
                           const std::string& eventType) override;

private:
    void InitializeViews(korvel::Commons::Support::SupportSystem* support);
    void InitializeLevelViews();
    void InitializeOfferView();
    // The rewarded videos come up after the UI: their offer screen and skip-token animation
    // are installed once they exist.
    void AttachRewardedVideoViews();
    void InitializeNavigation();
    void InitializeSectionCompletePanelView();
    void InitializeMetaView();
    [[nodiscard]] Feedback::Controllers::GoldOfferUIFeedbackController::CreateSpawner SpawnerRequest()
        const;
    static void BuyGoldenHammers(const std::string& offerId, std::function<void(bool, int)> onDone);
    // Buys the shop offer a theme setting names through the shop's processor; `setting` names
    // that setting in the error logged when no such offer exists.
    static void BuyNamedShopOffer(const std::string& offerId, const std::string& setting,
                                  std::function<void(bool, const std::string&)> onDone);
    // The shop offer of that id once the shop is up; null (logged, naming the setting) when
    // the shop has no such offer.
    [[nodiscard]] static std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>
    NamedShopOffer(const std::string& offerId, const std::string& setting);
    void InitializeTutorialViews();
    void InitializeSideMenus();
    void InitializeBackdrops();
    // The shop tab and the purchase-completed popup, once the shop exists.
    void AttachShop();
    void InitializeShopOfferPopupView();
    void SetupPiggyBank();
    // Both bars open (home shown) or closed (a level under way).
    void OpenSideMenus(bool open);
    void SubscribeLevelManagerEvents();
    void OnLoadingComplete();

    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::unique_ptr<Launch::LaunchView> launchView_;
    std::unique_ptr<Views::Blockers::LevelLoadingView> levelLoadingView_;
    std::shared_ptr<Views::Blockers::InputBlockerView> inputBlockerView_;
    std::unique_ptr<Views::LevelView> levelView_;
    std::unique_ptr<Navigation::NavigationView> navigation_;
    std::unique_ptr<Views::SectionCompletePanelView> sectionCompletePanelView_;
    std::unique_ptr<Views::MetaView> metaView_;
    std::shared_ptr<Views::SideMenu::SideMenuView> rightSideMenu_;
    std::shared_ptr<Views::SideMenu::SideMenuView> leftSideMenu_;
    std::shared_ptr<Views::IdleCoin::IdleCoinGeneratorView> idleCoinView_;
    std::unique_ptr<PiggyBank::PiggyBankUIInitializer> piggyBankUi_;
    std::unique_ptr<Views::Backdrops::BannerBackgroundView> bannerBackground_;
    std::unique_ptr<Views::Backdrops::MrecBackgroundView> mrecBackground_;
    std::vector<engine::Subscription> adEvents_;
    std::unique_ptr<Views::LevelFailureView> levelFailureView_;
    std::unique_ptr<Views::LevelSuccessView> levelSuccessView_;
    std::unique_ptr<Views::ExtraTimeOfferView> extraTimeOfferView_;
    std::unique_ptr<Views::LevelHudViews> levelHud_;
    std::unique_ptr<Views::AdOverlayView> adOverlayView_;
    std::unique_ptr<Views::OfferView> offerView_;
    std::weak_ptr<korvel::Commons::Monetization::RVSystem> rewardedVideos_;
    std::shared_ptr<Views::HouseAdPresenter> houseAds_;
    std::weak_ptr<engine::IAdMediationService> houseAdNetwork_;
    bool houseAdsSettled_ = false;
    // The desktop store's sheet, once the store exists.
    void AttachStoreDialog();
    std::shared_ptr<Views::StoreDialogPresenter> storeDialog_;
    std::shared_ptr<Views::ShopView> shopView_;
    std::shared_ptr<Views::ShopOfferPopupView> shopOfferPopupView_;
    std::shared_ptr<Views::ShopNavigationRelay> shopNavigationRelay_;
    std::shared_ptr<Views::ShopPurchaseCompletedView> shopPurchaseCompletedView_;
    std::weak_ptr<engine::IStoreService> storeNetwork_;
    bool blockerAttached_ = false;
    std::shared_ptr<Feedback::UIFeedbackController> feedback_;
    std::shared_ptr<Views::FtueView> ftueView_;
    std::shared_ptr<Views::NarrativeView> narrativeView_;
    std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization_;
    bool isInitialized_ = false;
    bool loadingComplete_ = false;
    bool inLevel_ = false;
    // The bar sits above an ad banner while one shows.
    engine::Subscription bannerShown_;
    engine::Subscription bannerHidden_;
};

}  // namespace korvel::Plovets::UI
