// The UI root's start-up, its fan-out of the level life cycle and its UI
// event handling.
#include "game/UI/UiMain.h"

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"
#include "game/UI/SidePanelUiEvents.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/SideMenu/NoAdsWidgetView.h"
#include "game/UI/Views/ItemEdit/MetaItemEditEditView.h"

namespace korvel::Plovets::UI {

using Gameflow::GameFx::GameFxEvents;

namespace {

void RaiseEffect(GameFxEvents id) {
    if (auto* flux = Init::GameSystems::Flux(); flux != nullptr && flux->Fx()) {
        flux->Fx()->Invoke(id);
    }
}

}  // namespace

void UiMain::Initialize(korvel::Commons::Sorbel::Sorbel& root,
                        korvel::Commons::Support::SupportSystem* support) {
    root_ = &root;
    if (support == nullptr) {
        support = Init::GameSystems::SupportSystem();
    }
    InitializeViews(support);
    SubscribeLevelManagerEvents();
    // The bookstore may have come up before the UI did.
    if (auto* flux = Init::GameSystems::Flux();
        flux != nullptr && flux->GameFlow() == Gameflow::GameFlowState::MetaLoaded) {
        homeView_->OpenPanel();
        OpenSideMenus(true);
    }
    launchView_->Open();
    isInitialized_ = true;
    // After the launch screen opened: its own opening is not heard here.
    auto subscribed = root.SubscribeToUiEvents(shared_from_this());
    if (!subscribed.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::LogError(subscribed.error().message());
    }
}

void UiMain::InitializeViews(korvel::Commons::Support::SupportSystem* support) {
    launchView_ =
        std::make_unique<Launch::LaunchView>(*root_, support, [this] { OnLoadingComplete(); });
    Views::SettingsView::Services settings;
    if (auto* infra = Init::GameSystems::Infra()) {
        settings.settings = infra->SettingSystem;
        settings.haptics = infra->HapticSystem;
    }
    settings.restorePurchases = [] {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            "[Settings] There are no store purchases to restore on a desktop");
    };
    settings.showConsent = [] {
        auto* registry = Init::GameSystems::SupportSystem();
        if (auto consent = registry == nullptr
                               ? nullptr
                               : registry->GetSystem<korvel::Commons::Gdpr::GdprConsentSupportSystem>(
                                     "GdprConsentSupportSystem")) {
            consent->ShowModifyConsentOverlay();
        }
    };
    // No navigation bar yet: the panel closes itself.
    settingsView_ = std::make_unique<Views::SettingsView>(*root_, nullptr, std::move(settings));
    Feedback::UIFeedbackController::Services feedback;
    if (auto* infra = Init::GameSystems::Infra())
        feedback.pools = infra->PoolSystem;
    if (auto* core = Init::GameSystems::Core()) {
        std::weak_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives =
            core->PlayerLivesSystem;
        feedback.currentLives = [lives] {
            auto system = lives.lock();
            return system ? system->CurrentLives() : 0;
        };
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        feedback.pauseLevelTimer = [level](bool pause) {
            if (auto manager = level.lock())
                manager->PauseLevelTimer(pause);
        };
    }
    feedback_ = std::make_shared<Feedback::UIFeedbackController>(*root_, std::move(feedback));
    InitializeLevelViews();
    InitializeHomeView();
    InitializeSideMenus();
    InitializeBackdrops();
}

void UiMain::InitializeBackdrops() {
    auto buttonFeedback = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    Views::Backdrops::BannerBackgroundView::Services banner;
    banner.bannerHeight = [] {
        auto* infra = Init::GameSystems::Infra();
        if (infra == nullptr || !infra->DebugSettingSystem)
            return 0.0f;
        try {
            return infra->DebugSettingSystem->GetCurrentFloatSetting(
                Infrastructure::DebugSettingType::BannerBackgroundHeight);
        } catch (const std::out_of_range&) {
            return 0.0f;
        }
    };
    banner.bannersActiveInMeta = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->ForcedAdController &&
               moneta->ForcedAdController->BannersActiveInMeta();
    };
    banner.openNoAdsOffer = [root = root_] {
        if (!root->IsActive(UIElementNames::NoAdsOfferPopup))
            (void)root->Open(UIElementNames::NoAdsOfferPopup);
    };
    banner.buttonFeedback = buttonFeedback;
    bannerBackground_ =
        std::make_unique<Views::Backdrops::BannerBackgroundView>(*root_, std::move(banner));
    Views::Backdrops::MrecBackgroundView::Services mrec;
    mrec.hideMrec = [] {
        if (auto* moneta = Init::GameSystems::Moneta(); moneta != nullptr && moneta->MonetizationSystem)
            moneta->MonetizationSystem->MarkPersistentAdShouldHide(
                korvel::Commons::Monetization::AttributionAdPlacementType::StageEndMrec);
    };
    mrec.buttonFeedback = buttonFeedback;
    mrecBackground_ = std::make_unique<Views::Backdrops::MrecBackgroundView>(*root_, std::move(mrec));
    using korvel::Commons::Monetization::Ads::AdEvents;
    adEvents_.push_back(AdEvents::OnBannerShown().SubscribeScoped([this] { bannerBackground_->OnBannerShown(); }));
    adEvents_.push_back(AdEvents::OnBannerHidden().SubscribeScoped([this] { bannerBackground_->OnBannerHidden(); }));
    adEvents_.push_back(AdEvents::OnMrecShown().SubscribeScoped([this] { mrecBackground_->OnShown(); }));
    adEvents_.push_back(AdEvents::OnMrecHidden().SubscribeScoped([this] { mrecBackground_->OnHidden(); }));
    adEvents_.push_back(Infrastructure::DebugSettingSystem::OnFloatSettingUpdated.SubscribeScoped(
        [this](Infrastructure::DebugSettingType type, float value) {
            if (type == Infrastructure::DebugSettingType::BannerBackgroundHeight)
                bannerBackground_->OnBannerHeightSettingChanged(value);
        }));
}

void UiMain::ObjectSelectionPanelOpened() {
    if (bannerBackground_)
        bannerBackground_->OnObjectSelectionPanelOpened();
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()})
        if (bar != nullptr)
            bar->OnObjectSelectionPanelOpened();
}

void UiMain::ObjectSelectionPanelClosed() {
    if (bannerBackground_)
        bannerBackground_->OnObjectSelectionPanelClosed();
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()})
        if (bar != nullptr)
            bar->OnObjectSelectionPanelClosed();
}

void UiMain::InitializeSideMenus() {
    auto* meta = Init::GameSystems::Meta();
    auto widgets = meta != nullptr ? meta->WidgetSystem : nullptr;
    Views::IdleCoin::IdleCoinGeneratorView::Services idle;
    idle.buttonFeedback = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    idle.raiseEffect = [](int id) { RaiseEffect(static_cast<GameFxEvents>(id)); };
    idle.hasRVSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->RVSystem && moneta->RVSystem->HasRVSkip();
    };
    idleCoinView_ = Views::IdleCoin::IdleCoinGeneratorView::Create(
        feedback_, meta != nullptr ? meta->IdleCoinGenerator : nullptr, std::move(idle));
    rightSideMenu_ = Views::SideMenu::SideMenuView::Create(
        *root_, Metagame::WidgetTarget::RightBar,
        {idleCoinView_, std::make_shared<Views::SideMenu::NoAdsWidgetView>()},
        UIElementNames::RightSideMenuPanel, widgets);
    auto* flux = Init::GameSystems::Flux();
    std::weak_ptr<Metagame::WidgetSystem> registry = widgets;
    auto itemEdit = std::make_shared<Views::ItemEdit::MetaItemEditEditView>(
        flux != nullptr ? &flux->OnGameFlowStateChanged : nullptr,
        [registry]() -> std::shared_ptr<Metagame::MetaItemEditWidgetBackend> {
            auto* feature = Init::GameSystems::Meta();
            return registry.lock() && feature != nullptr ? feature->MetaItemEditBackend : nullptr;
        });
    leftSideMenu_ = Views::SideMenu::SideMenuView::Create(
        *root_, Metagame::WidgetTarget::LeftBar, {itemEdit}, UIElementNames::LeftSideMenuPanel,
        widgets);
    // The game flow has changed state before the UI came up: bind the back end now.
    if (flux != nullptr)
        itemEdit->OnFirstGameFlowChange(flux->GameFlow());
}

void UiMain::OpenSideMenus(bool open) {
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()}) {
        if (bar == nullptr)
            continue;
        if (open)
            bar->OnReturnedToMainMenu({});
        else
            bar->LevelStarted();
    }
}

void UiMain::SetupPiggyBank() {
    auto* moneta = Init::GameSystems::Moneta();
    auto* meta = Init::GameSystems::Meta();
    if (piggyBankUi_ || moneta == nullptr || !moneta->PiggyBankSystem)
        return;
    PiggyBank::PiggyBankView::Services services;
    auto* root = root_;
    services.openInputBlocker = [root] {
        if (root->IsActive(UIElementNames::InputBlockerPanel))
            return;
        auto opened = root->Open(UIElementNames::InputBlockerPanel);
        if (!opened.IsSuccess())
            korvel::Commons::Utility::Debug::DebugWrapper::Log(
                "Input Blocker Panel did not open successfully. Error: " + opened.error().message());
    };
    services.closeInputBlocker = [root] { root->CloseIfOpen({UIElementNames::InputBlockerPanel}); };
    services.haptics = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    services.raiseEffect = [](int id) { RaiseEffect(static_cast<GameFxEvents>(id)); };
    piggyBankUi_ = std::make_unique<PiggyBank::PiggyBankUIInitializer>();
    piggyBankUi_->Initialize(*root_, std::move(services), moneta->PiggyBankSystem,
                             meta != nullptr ? meta->WidgetSystem : nullptr);
}

void UiMain::InitializeHomeView() {
    Views::HomeView::Services home;
    if (auto* infra = Init::GameSystems::Infra())
        home.haptics = infra->HapticSystem;
    if (auto* meta = Init::GameSystems::Meta()) {
        home.bookstore = meta->Bookstore;
        home.tasks = meta->TaskSystem;
    }
    if (auto* core = Init::GameSystems::Core()) {
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        home.nextLevel = [level] {
            auto manager = level.lock();
            return manager ? manager->GetLevelParameters() : CoreGameplay::LevelParameters{};
        };
    }
    home.levelIndex = [] {
        auto* flux = Init::GameSystems::Flux();
        return flux != nullptr ? flux->LevelIndex() : 0;
    };
    home.play = [] {
        if (auto* flux = Init::GameSystems::Flux())
            flux->PlayButtonCommand();
    };
    // The tasks panel is the tasks screen's; until it is built its placeholder stands in.
    home.openTasksPanel = [root = root_] {
        auto opened = root->Open(UIElementNames::TasksPanel);
        if (!opened.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::Log(
                "Tasks Panel did not open successfully. Error: " + opened.error().message());
        }
    };
    home.closeTasksPanel = [root = root_] { root->CloseIfOpen({UIElementNames::TasksPanel}); };
    homeView_ = std::make_unique<Views::HomeView>(*root_, this, std::move(home));
}

void UiMain::InitializeLevelViews() {
    // The top bar, booster bar, lives, pause and warning first: the level screen and the
    // extra-time offer reach into them.
    levelHud_ = std::make_unique<Views::LevelHudViews>(*root_, *this, feedback_);
    // Flying rewards are held back on the top bar and counted in as they land.
    feedback_->SetHelperViews(levelHud_->TopIndicatorsHandle());
    auto* infra = Init::GameSystems::Infra();
    auto* core = Init::GameSystems::Core();
    auto haptics = infra != nullptr ? infra->HapticSystem : nullptr;

    Views::LevelView::Services level{haptics, core != nullptr ? core->PlayerLivesSystem : nullptr,
                                     [hud = levelHud_.get()] { hud->LevelPause().Open(); }};
    levelView_ = std::make_unique<Views::LevelView>(*root_, this, std::move(level));

    Views::LevelFailureView::Services failure;
    failure.haptics = haptics;
    failure.returnToMeta = [](std::function<void()> onDone) {
        if (auto* flux = Init::GameSystems::Flux())
            flux->ReturnToMetaCommand(std::move(onDone));
    };
    failure.restartLevel = [](std::function<void()> onDone) {
        if (auto* flux = Init::GameSystems::Flux())
            flux->RestartLevel(std::move(onDone));
    };
    failure.hasAffordableTask = [] {
        auto* meta = Init::GameSystems::Meta();
        return meta != nullptr && meta->TaskSystem && meta->TaskSystem->HasAtLeastOneAffordableTask();
    };
    levelFailureView_ = std::make_unique<Views::LevelFailureView>(*root_, std::move(failure));

    Views::ExtraTimeOfferView::Services offer;
    offer.haptics = haptics;
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> manager;
    if (core != nullptr)
        manager = core->LevelManager;
    offer.pauseLevelTimer = [manager](bool pause) {
        if (auto clock = manager.lock())
            clock->PauseLevelTimer(pause);
    };
    offer.hasRvSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->MultipleCurrencySystem &&
               moneta->MultipleCurrencySystem->GetCurrencyBalance("rvskip") > 0;
    };
    offer.openCoinOffer = [hud = levelHud_.get()] { hud->OpenCoinOffer(); };
    offer.showTopCoinIndicatorOnly = [hud = levelHud_.get()] {
        hud->TopIndicators().OpenTopCoinIndicatorOnly();
    };
    offer.revertTopIndicators = [hud = levelHud_.get()] { hud->TopIndicators().StageStarted(); };
    extraTimeOfferView_ = std::make_unique<Views::ExtraTimeOfferView>(*root_, std::move(offer));
}

void UiMain::SubscribeLevelManagerEvents() {
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->SetView(shared_from_this(), nullptr, nullptr);
    }
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        core->LevelManager->SetExtraTimeOfferView(extraTimeOfferView_.get());
    }
}

UiMain::~UiMain() {
    if (houseAds_) {
        houseAds_->Detach();
        if (auto network = houseAdNetwork_.lock()) {
            if (auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(network.get())) {
                desktop->SetPresenter(nullptr);
            }
        }
    }
}

void UiMain::Update() {
    if (!isInitialized_) {
        return;
    }
    AttachAdViews();
}

void UiMain::AttachAdViews() {
    auto* moneta = Init::GameSystems::Moneta();
    if (root_ == nullptr || moneta == nullptr) {
        return;
    }
    if (!adOverlayView_ && moneta->MonetizationSystem) {
        adOverlayView_ =
            std::make_unique<Views::AdOverlayView>(*root_, moneta->MonetizationSystem.get());
    }
    if (!blockerAttached_ && moneta->PlaneModeFighterSystem) {
        blockerAttached_ = true;
        auto property = std::make_shared<Elements::Ads::PlaneModeControllerUIProperty>();
        property->Guard = moneta->PlaneModeFighterSystem;
        property->ButtonFeedback = [this] {
            if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem) {
                infra->HapticSystem->Trigger(
                    static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
            }
            root_->TriggerSubElementEvent(UIElementNames::PlaneModeBlocker, "ManualRetryCommand",
                                          UIElementNames::SubElementEvents::GenericButtonPress);
        };
        auto opened = root_->OpenWith(UIElementNames::PlaneModeBlocker, property, "", true, {});
        if (!opened.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                "No Internet Blocker did not open successfully. Error: " + opened.error().message());
        } else if (auto* blocker = dynamic_cast<Elements::Ads::PlaneModeControllerUI*>(
                       opened.value())) {
            blocker->Init();
        }
    }
    if (houseAdsSettled_) {
        return;
    }
    auto* support = Init::GameSystems::SupportSystem();
    if (support == nullptr) {
        return;
    }
    std::shared_ptr<korvel::Commons::Monetization::AdSupportSystem> ads;
    try {
        ads = support->GetSystem<korvel::Commons::Monetization::AdSupportSystem>("AdSupportSystem");
    } catch (const std::exception&) {
        houseAdsSettled_ = true;
        return;
    }
    if (!ads || !ads->Parameters()) {
        return;
    }
    houseAdsSettled_ = true;
    auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(ads->Mediation().get());
    const bool draw = !engine::Application::isBatchMode() ||
                      ads->Parameters()->desktopMediation.presentWhenHeadless;
    if (desktop == nullptr || !draw) {
        return;
    }
    houseAds_ = std::make_shared<Views::HouseAdPresenter>(*root_);
    houseAdNetwork_ = ads->Mediation();
    desktop->SetPresenter(houseAds_);
}

void UiMain::OnLoadingComplete() {
    loadingComplete_ = true;
    if (levelView_)
        levelView_->OnLaunchScreenClosed();
    SetupPiggyBank();
}

void UiMain::OnGoingIntoLevel() {
    inLevel_ = true;
    if (homeView_)
        homeView_->ClosePanel();
    OpenSideMenus(false);
    if (bannerBackground_)
        bannerBackground_->OnLevelCreated();
}

void UiMain::OnExitedTheLevel() {
    inLevel_ = false;
    if (homeView_)
        homeView_->OpenPanel();
    OpenSideMenus(true);
    if (bannerBackground_)
        bannerBackground_->OnReturnedToMainMenu();
    // Back to the main menu.
    if (levelView_)
        levelView_->OnReturnedToMainMenu();
    if (levelHud_) {
        levelHud_->ReturnedToMainMenu();
    }
    if (feedback_)
        feedback_->LevelDestroying();
}

void UiMain::StageStarted(CoreGameplay::LevelType type, int currentStage, int totalStage) {
    if (levelHud_) {
        levelHud_->StageStarted(type, currentStage, totalStage);
    }
}

void UiMain::StageCompleted(CoreGameplay::LevelType type, int currentStage, int totalStage) {
    if (levelHud_) {
        levelHud_->StageCompleted(type, currentStage, totalStage);
    }
}

void UiMain::OnLevelResulting(const CoreGameplay::LevelParameters&,
                              const CoreGameplay::LevelResultParameters&) {
    if (levelView_)
        levelView_->LevelResulting();
    if (levelHud_) {
        levelHud_->LevelResulting();
    }
}

void UiMain::OnLevelDestroying(const CoreGameplay::LevelParameters&) {
    if (levelView_)
        levelView_->OnLevelDestroying();
    if (levelHud_) {
        levelHud_->LevelDestroying();
    }
}

void UiMain::OnLevelStarted(const CoreGameplay::LevelParameters& level) {
    if (root_ == nullptr) {
        return;
    }
    levelView_->LevelStarted(level);
    if (levelHud_) {
        levelHud_->LevelStarted(level);
    }
    if (feedback_)
        feedback_->LevelStarted();
    const std::pair<const char*, const char*> popups[] = {
        {UIElementNames::NoAdsOfferPopup, "No Ads Offer Panel"},
        {UIElementNames::IdleCoinGeneratorPanel, "Idle Coin Generator Panel"}};
    for (const auto& [id, name] : popups) {
        if (!root_->IsActive(id)) {
            continue;
        }
        auto closed = root_->Close(id);
        if (!closed.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                std::string(name) +
                " did not close successfully. Error: " + closed.error().message());
        }
    }
}

void UiMain::OnLevelResulted(const CoreGameplay::LevelParameters& level,
                             const CoreGameplay::LevelResultParameters& result) {
    RaiseEffect(result.success ? GameFxEvents::LevelCompleted : GameFxEvents::LevelFailed);
    if (levelFailureView_)
        levelFailureView_->OnLevelResulted(level, result.success);
    if (extraTimeOfferView_)
        extraTimeOfferView_->OnLevelResulted(result);
    if (!result.success)
        return;
    nextLevel_ = engine::Tweens::DelayedCall(ResultPause, [self = weak_from_this()] {
        if (self.lock() == nullptr)
            return;
        if (auto* flux = Init::GameSystems::Flux())
            flux->NextLevelCommand();
    });
}

void UiMain::OnQuitLevelButtonPressed() {
    SidePanelUiEvents::TriggerQuitLevelButtonPressed();
    if (auto* flux = Init::GameSystems::Flux()) {
        flux->QuitLevelCommand([] {});
    }
}

void UiMain::OnElementOpening(const std::string& id) {
    if (id == "CharacterDialogPanel") {
        RaiseEffect(GameFxEvents::UiElementShown);
    }
}

void UiMain::OnSubElementEvent(const std::string&, const std::string&,
                               const std::string& eventType) {
    if (eventType == UIElementNames::SubElementEvents::GenericButtonPress) {
        RaiseEffect(GameFxEvents::UiButtonPressed);
    }
}

}  // namespace korvel::Plovets::UI
