// The UI root's start-up, its fan-out of the level life cycle and its UI
// event handling.
#include "game/UI/UiMain.h"

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/metagame/MetaSystem.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "commons/sorbel/Domain/ISorbelExtension.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Application.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/services/DesktopStoreService.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/FtueFlow/FtueFlags.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Blueprint/BookstoreGlobalSettings.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"
#include "game/UI/SidePanelUiEvents.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"
#include "game/UI/Views/BookstoreOptionPictures.h"
#include "game/UI/Views/SideMenu/NoAdsWidgetView.h"
#include "game/UI/Views/ItemEdit/MetaItemEditEditView.h"

namespace korvel::Plovets::UI {

using Gameflow::GameFx::GameFxEvents;

namespace {

// Goes through the game flow's effect system, looked up at each call. Without a game flow, or
// before it has its effects, the request is dropped.
void RaiseEffect(GameFxEvents id) {
    if (auto* flux = Init::GameSystems::Flux(); flux != nullptr && flux->Fx()) {
        flux->Fx()->Invoke(id);
    }
}

}  // namespace

// Brings the UI up in a fixed order: build the views, hand them to the game systems, catch up with
// a main menu that is already loaded, open the launch screen, and only then listen to UI events.
// The object must be owned by a std::shared_ptr, since shared_from_this is used on the way.
void UiMain::Initialize(korvel::Commons::Sorbel::Sorbel& root,
                        korvel::Commons::Support::SupportSystem* support) {
    // Kept as a plain pointer, so the root must outlive this object. It is set before the views
    // are built because their constructors take it.
    root_ = &root;
    if (support == nullptr) {
        support = Init::GameSystems::SupportSystem();
    }
    // Must come before SubscribeLevelManagerEvents, which passes the tutorial, narrative and
    // extra-time views on to the game flow and the level manager.
    InitializeViews(support);
    SubscribeLevelManagerEvents();
    // The bookstore may have come up before the UI did.
    if (auto* flux = Init::GameSystems::Flux();
        flux != nullptr && flux->GameFlow() == Gameflow::GameFlowState::MetaLoaded) {
        // Repeats the part of OnExitedTheLevel that opens the main menu, because the change to
        // MetaLoaded happened before there were views to hear it.
        navigation_->ReturnedToMeta();
        offerView_->OnReturnedToMainMenu();
        OpenSideMenus(true);
    }
    launchView_->Open();
    // Lets Update do its work from now on.
    isInitialized_ = true;
    // After the launch screen opened: its own opening is not heard here.
    auto subscribed = root.SubscribeToUiEvents(shared_from_this());
    // A refused subscription is logged and does not undo the start-up: the views are already in
    // use.
    if (!subscribed.IsSuccess()) {
        korvel::Commons::Utility::Debug::DebugWrapper::LogError(subscribed.error().message());
    }
}

// The order follows what the views take from each other. feedback_ and the shop offer popup come
// before the level views, the level HUD before the offer and meta views, and navigation before the
// meta view and the side menus. Moving a step up can hand a view an empty pointer.
void UiMain::InitializeViews(korvel::Commons::Support::SupportSystem* support) {
    launchView_ =
        std::make_unique<Launch::LaunchView>(*root_, support, [this] { OnLoadingComplete(); });
    levelLoadingView_ = std::make_unique<Views::Blockers::LevelLoadingView>(*root_);
    inputBlockerView_ = std::make_shared<Views::Blockers::InputBlockerView>(*root_);
    // Filled with what exists at this moment. A feature that is not there leaves its entries
    // unset.
    Feedback::UIFeedbackController::Services feedback;
    if (auto* infra = Init::GameSystems::Infra())
        feedback.pools = infra->PoolSystem;
    if (auto* core = Init::GameSystems::Core()) {
        // Held weakly so that the feedback controller does not keep the lives system alive; once
        // that system is gone, the answer is 0 lives.
        std::weak_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives =
            core->PlayerLivesSystem;
        feedback.currentLives = [lives] {
            auto system = lives.lock();
            return system ? system->CurrentLives() : 0;
        };
        // Held weakly as well: a pause request after the level manager is gone does nothing.
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        feedback.pauseLevelTimer = [level](bool pause) {
            if (auto manager = level.lock())
                manager->PauseLevelTimer(pause);
        };
    }
    // Shared, because several views and SpawnerRequest hold on to it; SpawnerRequest does so
    // weakly.
    feedback_ = std::make_shared<Feedback::UIFeedbackController>(*root_, std::move(feedback));
    InitializeShopOfferPopupView();
    InitializeLevelViews();
    InitializeNavigation();
    InitializeSectionCompletePanelView();
    InitializeOfferView();
    InitializeMetaView();
    InitializeTutorialViews();
    InitializeSideMenus();
    InitializeBackdrops();
}

// Builds the backdrops behind the banner and the larger ad, then connects them to the ad events.
// The views come first, since the handlers below use them without a null check.
void UiMain::InitializeBackdrops() {
    // Looks the haptic system up at each press instead of storing it, so a press without one
    // simply gives no feedback. Both backdrops share this function.
    auto buttonFeedback = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    Views::Backdrops::BannerBackgroundView::Services banner;
    // Answers 0 in three cases: no infrastructure, no debug settings, or a height setting that is
    // not known there.
    banner.bannerHeight = [] {
        auto* infra = Init::GameSystems::Infra();
        if (infra == nullptr || !infra->DebugSettingSystem)
            return 0.0f;
        // The lookup reports an unknown setting by throwing std::out_of_range, which is turned
        // into a height of 0 here.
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
    // The popup view is copied into the function now, so it must have been created before this
    // point; a view assigned to the member later would not be seen.
    banner.openNoAdsOffer = [offers = shopOfferPopupView_] { offers->OpenPanel("NoAds"); };
    banner.buttonFeedback = buttonFeedback;
    bannerBackground_ =
        std::make_unique<Views::Backdrops::BannerBackgroundView>(*root_, std::move(banner));
    Views::Backdrops::MrecBackgroundView::Services mrec;
    // Asks the monetization system to hide the ad instead of closing the backdrop here. The
    // backdrop hears of the change through OnMrecHidden below.
    mrec.hideMrec = [] {
        if (auto* moneta = Init::GameSystems::Moneta(); moneta != nullptr && moneta->MonetizationSystem)
            moneta->MonetizationSystem->MarkPersistentAdShouldHide(
                korvel::Commons::Monetization::AttributionAdPlacementType::StageEndMrec);
    };
    mrec.buttonFeedback = buttonFeedback;
    mrecBackground_ = std::make_unique<Views::Backdrops::MrecBackgroundView>(*root_, std::move(mrec));
    using korvel::Commons::Monetization::Ads::AdEvents;
    // The subscriptions are stored in adEvents_, a member, because their handlers capture this
    // object.
    adEvents_.push_back(AdEvents::OnBannerShown().SubscribeScoped([this] { bannerBackground_->OnBannerShown(); }));
    adEvents_.push_back(AdEvents::OnBannerHidden().SubscribeScoped([this] { bannerBackground_->OnBannerHidden(); }));
    adEvents_.push_back(AdEvents::OnMrecShown().SubscribeScoped([this] { mrecBackground_->OnShown(); }));
    adEvents_.push_back(AdEvents::OnMrecHidden().SubscribeScoped([this] { mrecBackground_->OnHidden(); }));
    // The event reports changes of all float settings, so the type is compared first. It
    // complements bannerHeight above: that one is asked for the height, this one passes on a new
    // height as it changes.
    adEvents_.push_back(Infrastructure::DebugSettingSystem::OnFloatSettingUpdated.SubscribeScoped(
        [this](Infrastructure::DebugSettingType type, float value) {
            if (type == Infrastructure::DebugSettingType::BannerBackgroundHeight)
                bannerBackground_->OnBannerHeightSettingChanged(value);
        }));
}

// Creates the idle-coin view, the two side bars and the item-edit widget. navigation_ must exist
// by now, because the bars follow its active panel.
void UiMain::InitializeSideMenus() {
    auto* meta = Init::GameSystems::Meta();
    // Stays null without the metagame feature; the bars are created even then.
    auto widgets = meta != nullptr ? meta->WidgetSystem : nullptr;
    Views::IdleCoin::IdleCoinGeneratorView::Services idle;
    idle.buttonFeedback = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    // The view knows effects as plain numbers, so the id it passes has to be the value of a
    // GameFxEvents entry.
    idle.raiseEffect = [](int id) { RaiseEffect(static_cast<GameFxEvents>(id)); };
    idle.hasRVSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->RVSystem && moneta->RVSystem->HasRVSkip();
    };
    // Created before the right bar because it is the first widget in that bar's list.
    idleCoinView_ = Views::IdleCoin::IdleCoinGeneratorView::Create(
        feedback_, meta != nullptr ? meta->IdleCoinGenerator : nullptr, std::move(idle));
    rightSideMenu_ = Views::SideMenu::SideMenuView::Create(
        *root_, Metagame::WidgetTarget::RightBar,
        {idleCoinView_, std::make_shared<Views::SideMenu::NoAdsWidgetView>()},
        UIElementNames::RightSideMenuPanel, widgets);
    auto* flux = Init::GameSystems::Flux();
    // A weak handle to the widget system; the item-edit widget uses it to tell whether the system
    // is still alive.
    std::weak_ptr<Metagame::WidgetSystem> registry = widgets;
    // Gets the address of the flow event, or null without a game flow. Its back end is fetched
    // through the function when asked for, so it need not exist yet.
    auto itemEdit = std::make_shared<Views::ItemEdit::MetaItemEditEditView>(
        flux != nullptr ? &flux->OnGameFlowStateChanged : nullptr,
        [registry]() -> std::shared_ptr<Metagame::MetaItemEditWidgetBackend> {
            // The weak registry is tested before the feature is used: once the widget system is
            // gone the answer is null, even if the feature itself can still be reached.
            auto* feature = Init::GameSystems::Meta();
            return registry.lock() && feature != nullptr ? feature->MetaItemEditBackend : nullptr;
        });
    leftSideMenu_ = Views::SideMenu::SideMenuView::Create(
        *root_, Metagame::WidgetTarget::LeftBar, {itemEdit}, UIElementNames::LeftSideMenuPanel,
        widgets);
    // The side bars stand beside the home tab only: the shop and the other tabs cover them.
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()})
        bar->FollowNavigation(navigation_->Property()->OnActivePanelChanged);
    // The game flow has changed state before the UI came up: bind the back end now.
    if (flux != nullptr)
        itemEdit->OnFirstGameFlowChange(flux->GameFlow());
}

// Drives both bars with the calls they know from the level life cycle: true tells them the main
// menu is back, false that a level has started. A bar that does not exist yet is skipped.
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

// Builds the piggy bank's UI once loading is complete, provided its system exists.
void UiMain::SetupPiggyBank() {
    auto* moneta = Init::GameSystems::Moneta();
    auto* meta = Init::GameSystems::Meta();
    // The first condition makes a repeated call harmless: an existing UI is kept, not built a
    // second time.
    if (piggyBankUi_ || moneta == nullptr || !moneta->PiggyBankSystem)
        return;
    PiggyBank::PiggyBankView::Services services;
    // The two functions below keep this plain pointer, so the blocker view has to outlive the
    // piggy bank's UI.
    auto* blocker = inputBlockerView_.get();
    // The piggy bank's break waits for the store: a clear blocker with the loading indicator.
    services.openInputBlocker = [blocker] { blocker->Open(true, true); };
    services.closeInputBlocker = [blocker] { blocker->Close(); };
    services.haptics = [] {
        if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem)
            infra->HapticSystem->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    };
    services.raiseEffect = [](int id) { RaiseEffect(static_cast<GameFxEvents>(id)); };
    // Stored before Initialize runs, which also makes the check at the top refuse any later call.
    piggyBankUi_ = std::make_unique<PiggyBank::PiggyBankUIInitializer>();
    piggyBankUi_->Initialize(*root_, std::move(services), moneta->PiggyBankSystem,
                             meta != nullptr ? meta->WidgetSystem : nullptr);
}

// Builds the tutorial view from small functions that look into the game on demand, and then the
// narrative view on top of it. Systems are captured weakly, so a tutorial that outlasts one gets
// an empty answer.
void UiMain::InitializeTutorialViews() {
    Views::FtueView::Services ftue;
    auto* meta = Init::GameSystems::Meta();
    if (meta != nullptr && meta->MetaSystem) {
        std::weak_ptr<korvel::Commons::MetaGame::MetaSystem> system = meta->MetaSystem;
        // Returns a plain pointer that owns nothing. It is valid while that plugin UI stays
        // loaded, so ask again for each use instead of storing it. Null means there is no metagame
        // system, no loaded UI, or a UI of another kind.
        ftue.bookstoreUi = [system]() -> korvel::Commons::MetaGame::Blueprint::IBlueprintUiController* {
            auto live = system.lock();
            return live ? dynamic_cast<korvel::Commons::MetaGame::Blueprint::IBlueprintUiController*>(
                              live->LoadedPluginUi().get())
                        : nullptr;
        };
    }
    // The cash register's tutorial fills the register at once, so its Collect can be shown.
    if (meta != nullptr && meta->IdleCoinGenerator) {
        std::weak_ptr<Metagame::IdleCoinGenerator> generator = meta->IdleCoinGenerator;
        ftue.forceCoinGenerationReward = [generator] {
            if (auto live = generator.lock())
                live->ProcessTutorialAction();
        };
    }
    if (auto* flux = Init::GameSystems::Flux())
        ftue.flowStateChanged = &flux->OnGameFlowStateChanged;
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        // Gives the middle of each remaining piece and the middle of the place it belongs.
        // std::nullopt means there is no level manager; an empty list means there is one but no
        // piece to point at.
        ftue.pieces = [level]()
            -> std::optional<std::vector<Elements::Ftue::BlockTracker::TrackedPiece>> {
            auto manager = level.lock();
            if (!manager)
                return std::nullopt;
            // Read only: between phases the list is empty.
            const auto& grid = manager->GetStageController().Grid();
            const auto* placer = grid.Placer();
            std::vector<Elements::Ftue::BlockTracker::TrackedPiece> pieces;
            for (const auto& handle : grid.RemainingPlovetsOnBlockArea()) {
                const auto* piece = handle.Get();
                // A piece without a known correct position has no goal to show, and without a
                // placer no cell can be turned into a world position, so the piece is left out.
                if (piece == nullptr || placer == nullptr || piece->CorrectPositions().empty())
                    continue;
                // The middles of the piece's squares and of the cells they belong on.
                const auto correct = piece->CorrectPositions().front();
                engine::Vector3 at;
                engine::Vector3 goal;
                int squares = 0;
                for (int y = 0; y < piece->Height(); ++y) {
                    for (int x = 0; x < piece->Width(); ++x) {
                        // Width and height span the piece's bounding box, and a gap in it yields
                        // null. Gaps are not counted, so the middle is that of the real squares.
                        if (const auto* square = piece->BlockPieceAt(x, y)) {
                            at = at + square->transform().position();
                            // The cell of a square is the piece's correct position plus the
                            // square's offset in the piece: with a correct position of (2, 3), the
                            // square at (1, 0) belongs on cell (3, 3).
                            goal = goal + placer->GetWorldPositionByGridIndices(correct.x + x,
                                                                                correct.y + y);
                            ++squares;
                        }
                    }
                }
                // Avoids the division by zero below.
                if (squares == 0)
                    continue;
                // Turns the sums into averages. An L-shaped piece with squares at x = 0, 0 and 1
                // has a sum of 1 and a share of 1/3, so its middle is at x = 1/3, not at the box's
                // 0.5.
                const float share = 1.0f / static_cast<float>(squares);
                pieces.push_back({at * share, goal * share});
            }
            return pieces;
        };
    }
    ftueView_ = Views::FtueView::Create(*root_, nullptr, std::move(ftue));
    std::shared_ptr<Infrastructure::HapticSystem> haptics;
    if (auto* infra = Init::GameSystems::Infra())
        haptics = infra->HapticSystem;
    // Takes the tutorial view and the haptics made above, so it has to be built after them. The
    // haptics may be null.
    narrativeView_ = std::make_shared<Views::NarrativeView>(
        *root_, ftueView_, haptics,
        [tutorial = std::weak_ptr(ftueView_)]() -> std::vector<std::array<engine::Vector3, 4>> {
            // Held weakly, and the screen is asked for again each time. While no tutorial screen
            // exists, the list of targets is empty.
            auto view = tutorial.lock();
            auto* screen = view ? view->Screen() : nullptr;
            return screen != nullptr ? screen->PointedTargets()
                                     : std::vector<std::array<engine::Vector3, 4>>{};
        });
}

// A burst request of the feedback controller for a view's own flight; none made once the
// controller is gone.
Feedback::Controllers::GoldOfferUIFeedbackController::CreateSpawner UiMain::SpawnerRequest() const {
    // Returns a function that views can keep. If the controller is gone it calls onCreated with
    // null, so that a view waiting for its burst still gets an answer and must be ready for null.
    return [feedback = std::weak_ptr(feedback_)](
               const Feedback::PoolableUISpawnerParameters& parameters,
               Feedback::UIFeedbackController::SpawnerCallback onCreated) {
        if (auto controller = feedback.lock())
            controller->CreateASpawner(parameters, std::move(onCreated));
        else if (onCreated)
            onCreated(nullptr);
    };
}

// Builds the view of the in-level offers. It uses the top indicators of levelHud_ and the feedback
// controller, so both must exist already.
void UiMain::InitializeOfferView() {
    Views::OfferView::Services offers;
    if (auto* infra = Init::GameSystems::Infra()) {
        offers.haptics = infra->HapticSystem;
        offers.timers = infra->TimerSystem;
    }
    offers.watchRewardedVideo = [](korvel::Commons::Monetization::RVType type,
                                   std::function<void(bool)> onDone) {
        auto* moneta = Init::GameSystems::Moneta();
        if (moneta == nullptr || !moneta->RVSystem) {
            // Answers "not watched" at once when there are no rewarded videos, so the offer is not
            // left waiting for a result.
            onDone(false);
            return;
        }
        moneta->RVSystem->WatchRewardedVideo(type, std::move(onDone));
    };
    offers.addCurrency = [](const std::string& currency, int amount) {
        auto* moneta = Init::GameSystems::Moneta();
        // The cast to void drops the wallet's answer on purpose: the offer's function has no way
        // to report it.
        if (moneta != nullptr && moneta->MultipleCurrencySystem)
            (void)moneta->MultipleCurrencySystem->AddCurrency(currency, amount, true);
    };
    offers.topIndicators = levelHud_->TopIndicatorsHandle();
    offers.createSpawner = SpawnerRequest();
    offerView_ = std::make_unique<Views::OfferView>(*root_, std::move(offers));
}

// Lends the offer view and the feedback controller to the rewarded-video system. It runs on each
// frame through AttachAdViews until that system is there.
void UiMain::AttachRewardedVideoViews() {
    // The weak pointer doubles as the "already attached" mark. If that system is destroyed it
    // expires, and a new system gets the views on a following frame.
    if (!rewardedVideos_.expired())
        return;
    auto* moneta = Init::GameSystems::Moneta();
    if (moneta == nullptr || !moneta->RVSystem)
        return;
    rewardedVideos_ = moneta->RVSystem;
    // Both are plain pointers into this object, which is why the destructor takes them back.
    moneta->RVSystem->SetOfferScreenView(offerView_.get());
    moneta->RVSystem->SetSkipFeedbackController(feedback_.get());
}

// Collects what the tabs need, the settings and home tabs among them, then creates the navigation
// view and moves the whole bundle into it.
void UiMain::InitializeNavigation() {
    Navigation::NavigationView::Tabs tabs;
    if (auto* infra = Init::GameSystems::Infra()) {
        tabs.haptics = infra->HapticSystem;
        tabs.settings.settings = infra->SettingSystem;
        tabs.settings.haptics = infra->HapticSystem;
    }
    // The store delivers what was owned again; the shop grants what this install lacks.
    tabs.settings.restorePurchases = [] {
        // No callback is passed, so nothing here waits for the end of the restore.
        if (auto* moneta = Init::GameSystems::Moneta(); moneta != nullptr && moneta->IAPSystem)
            moneta->IAPSystem->RestorePurchases(nullptr);
    };
    tabs.settings.showConsent = [] {
        auto* registry = Init::GameSystems::SupportSystem();
        if (auto consent = registry == nullptr
                               ? nullptr
                               : registry->GetSystem<korvel::Commons::Gdpr::GdprConsentSupportSystem>(
                                     "GdprConsentSupportSystem")) {
            consent->ShowModifyConsentOverlay();
        }
    };

    // A reference into tabs, not a copy: what is set through it travels with tabs into Initialize.
    // All of it must therefore be filled in before the std::move at the end.
    Views::HomeView::Services& home = tabs.home;
    home.haptics = tabs.haptics;
    if (auto* meta = Init::GameSystems::Meta()) {
        home.bookstore = meta->Bookstore;
        home.tasks = meta->TaskSystem;
    }
    if (auto* core = Init::GameSystems::Core()) {
        std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> level = core->LevelManager;
        // Without a level manager the home tab gets default level parameters.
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
    home.taskPanel.haptics = tabs.haptics;
    // Copies the task system from the home services, so it must come after they were filled from
    // the metagame feature.
    home.taskPanel.tasks = home.tasks;
    home.taskPanel.canAfford = [](const std::string& currencyId, int amount) {
        auto* moneta = Init::GameSystems::Moneta();
        // The wallet also reports how much is missing; the task panel wants just yes or no, so the
        // amount is not used.
        int missing = 0;
        return moneta != nullptr && moneta->MultipleCurrencySystem &&
               moneta->MultipleCurrencySystem->CanAffordCurrencyAmount(currencyId, amount, missing);
    };
    home.taskPanel.completeTask = [](const std::shared_ptr<Metagame::Task>& task,
                                     std::function<void(bool)> onResult) {
        if (auto* flux = Init::GameSystems::Flux())
            flux->OnCompleteTaskCommand(task, onResult);
    };
    navigation_ = std::make_unique<Navigation::NavigationView>();
    navigation_->Initialize(*root_, this, std::move(tabs));
}

// Builds the panel for a completed section. The bookstore, reward and lives systems are captured
// weakly; once they are gone the panel gets no section, 0 rewards and an empty icon name.
void UiMain::InitializeSectionCompletePanelView() {
    Views::SectionCompletePanelView::Services section;
    if (auto* infra = Init::GameSystems::Infra())
        section.haptics = infra->HapticSystem;
    if (auto* meta = Init::GameSystems::Meta()) {
        std::weak_ptr<Metagame::BookstoreSystem> bookstore = meta->Bookstore;
        section.currentSection = [bookstore]() -> std::shared_ptr<const Metagame::PlovetsMetaSection> {
            auto system = bookstore.lock();
            return system ? system->Current() : nullptr;
        };
        std::weak_ptr<Metagame::SectionRewardSystem> rewards = meta->SectionRewardSystem;
        section.maxRewardCount = [rewards] {
            auto system = rewards.lock();
            return system ? system->MaxRewardCountToDisplay() : 0;
        };
    }
    if (auto* core = Init::GameSystems::Core()) {
        std::weak_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives =
            core->PlayerLivesSystem;
        section.infiniteLivesIcon = [lives] {
            auto system = lives.lock();
            return system ? system->InfiniteLivesIcon() : std::string();
        };
    }
    section.sectionCompletedEffect = [] { RaiseEffect(GameFxEvents::SectionCompleted); };
    // feedback_ is passed in here, so the controller has to be created earlier.
    sectionCompletePanelView_ = std::make_unique<Views::SectionCompletePanelView>(
        *root_, feedback_, std::move(section));
}

// The golden-hammer offer's purchase: the named shop offer through the shop's processor (its
// price, the store's sheet for a real-money one, and its grant to the wallet). Anything that
// keeps the purchase from running answers "not bought".
void UiMain::BuyGoldenHammers(const std::string& offerId, std::function<void(bool, int)> onDone) {
    // The second argument is the settings field, used in the log if the id is unknown.
    auto offer = NamedShopOffer(offerId, "Offers.GoldenHammerShopOfferId");
    if (!offer) {
        onDone(false, 0);
        return;
    }
    // Read before the purchase starts, because the processor's answer carries success and a text
    // but no amount.
    const int amount = offer->ItemAmount();
    // Moneta and its shop are used without a check here: NamedShopOffer returns an offer only
    // after it has found both.
    Init::GameSystems::Moneta()->ShopSystem->ShopOfferProcessor().ProcessOffer(
        offer, [onDone = std::move(onDone), amount](bool success, const std::string&) {
            // A failed purchase reports 0 hammers, whatever the offer would have given.
            onDone(success, success ? amount : 0);
        });
}

// The same route as the hammer purchase, but the processor's own result text is passed on to the
// caller. If the offer cannot be found, the answer is false with an empty text and no purchase is
// started.
void UiMain::BuyNamedShopOffer(const std::string& offerId, const std::string& setting,
                               std::function<void(bool, const std::string&)> onDone) {
    auto offer = NamedShopOffer(offerId, setting);
    if (!offer) {
        onDone(false, "");
        return;
    }
    Init::GameSystems::Moneta()->ShopSystem->ShopOfferProcessor().ProcessOffer(offer,
                                                                              std::move(onDone));
}

// Looks up a shop offer by id and returns null if it cannot be had. The callers turn that null
// into a "not bought" answer.
std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase> UiMain::NamedShopOffer(
    const std::string& offerId, const std::string& setting) {
    auto* moneta = Init::GameSystems::Moneta();
    // The shop has to be initialized, not merely present. Until then the answer is null without a
    // log entry, since the id may well be right.
    if (moneta == nullptr || !moneta->ShopSystem || !moneta->ShopSystem->IsInitialized())
        return nullptr;
    // An unknown id is reported by an exception. It is caught here and logged with the name of the
    // setting, which points to the field to correct in the theme record.
    try {
        return moneta->ShopSystem->GetShopOfferWithId(offerId);
    } catch (const std::exception& error) {
        korvel::Commons::Utility::Debug::DebugWrapper::LogError(
            "UiTheme.json: " + setting + " names no shop offer: " + std::string(error.what()));
    }
    return nullptr;
}

// Connects the bookstore's editing view to the game flow, the loaded plugin UI, the shop and the
// top indicators. It needs levelHud_, feedback_ and navigation_, so it runs after they are built.
void UiMain::InitializeMetaView() {
    namespace Plugin = korvel::Commons::MetaGame::Blueprint;
    Views::MetaView::Services meta;
    if (auto* infra = Init::GameSystems::Infra())
        meta.haptics = infra->HapticSystem;
    // Looks the game flow up at each command instead of storing a pointer to it. A command given
    // while there is none is dropped.
    const auto flow = [] { return Init::GameSystems::Flux(); };
    meta.placeObject = [flow] {
        if (auto* f = flow())
            f->OnPlaceMetaObjectCommand();
    };
    meta.setToItemCustomization = [flow] {
        if (auto* f = flow())
            f->SetToItemCustomization();
    };
    meta.commitEdit = [flow](Views::MetaView::CommitResult result) {
        if (auto* f = flow())
            f->OnCommitEditCommand(result);
    };
    meta.revertEdit = [flow] {
        if (auto* f = flow())
            f->OnRevertEditCommand();
    };
    meta.forfeitPlacement = [flow] {
        if (auto* f = flow())
            f->OnForfeitPlacement();
    };
    meta.purchaseAttempt = [flow](const Plugin::UnlockData& unlock, bool creating,
                                  Views::MetaView::CommitResult commit,
                                  std::function<void(bool)> purchased) {
        if (auto* f = flow())
            f->OnItemPurchaseAttempt(unlock, creating, std::move(commit), std::move(purchased));
    };
    meta.hasRvSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->RVSystem && moneta->RVSystem->HasRVSkip();
    };
    meta.optionChangeEffect = [] { RaiseEffect(GameFxEvents::CustomizationOptionChange); };
    // Stays empty when there is no metagame system or when the loaded UI is not a blueprint
    // controller; the view is created in both cases.
    std::weak_ptr<Plugin::IBlueprintUiController> layer;
    if (auto* metaFeature = Init::GameSystems::Meta();
        metaFeature != nullptr && metaFeature->MetaSystem) {
        const auto& pluginUi = metaFeature->MetaSystem->LoadedPluginUi();
        // A plugin UI that can use the UI framework gets it here, before the meta view starts to
        // work with that UI.
        if (auto* extension = dynamic_cast<korvel::Commons::Sorbel::ISorbelExtension*>(pluginUi.get()))
            extension->SetUiFramework(*root_);
        layer = std::dynamic_pointer_cast<Plugin::IBlueprintUiController>(pluginUi);
        // Pictures are offered only when the plugin's global settings are the bookstore's own and
        // have a layout; otherwise the picture function stays unset. An option without item data
        // is looked up with an empty id.
        if (auto settings = std::dynamic_pointer_cast<Metagame::Blueprint::BookstoreGlobalSettings>(
                metaFeature->MetaSystem->Settings().PluginGlobalSettings());
            settings && settings->Layout) {
            meta.picture = [layout = settings->Layout](const Views::MetaView::OptionView& option) {
                return Views::BookstoreOptionPictures::Of(
                    *layout, option.itemData ? option.itemData->id : "", option.name);
            };
        }
    }
    // A static function, so the view can keep it without holding on to this object.
    meta.buyGoldenHammers = &BuyGoldenHammers;
    if (auto* infra = Init::GameSystems::Infra())
        meta.timers = infra->TimerSystem;
    meta.topIndicators = levelHud_->TopIndicatorsHandle();
    meta.createSpawner = SpawnerRequest();
    // Checks the panel's view at the time of the call. Without one, the callback runs at once, so
    // whatever waits for the panel to close carries on.
    meta.openSectionCompletePanel = [this](std::function<void()> onPanelClosed) {
        if (sectionCompletePanelView_)
            sectionCompletePanelView_->OpenSectionCompletePanel(std::move(onPanelClosed));
        else if (onPanelClosed)
            onPanelClosed();
    };
    metaView_ = std::make_unique<Views::MetaView>(*root_, layer, navigation_.get(),
                                                  std::move(meta));
}

// Builds the views around a level: HUD, level screen, failure, success and the extra-time offer.
// The HUD is shared by several of them through plain pointers, so it has to outlive them.
void UiMain::InitializeLevelViews() {
    // The top bar, booster bar, lives, pause and warning first: the level screen and the
    // extra-time offer reach into them.
    levelHud_ = std::make_unique<Views::LevelHudViews>(*root_, *this, feedback_, shopOfferPopupView_,
                                                       shopNavigationRelay_);
    // Flying rewards are held back on the top bar and counted in as they land.
    feedback_->SetHelperViews(levelHud_->TopIndicatorsHandle());
    auto* infra = Init::GameSystems::Infra();
    auto* core = Init::GameSystems::Core();
    // Null without the infrastructure feature; the views are created with it as it is.
    auto haptics = infra != nullptr ? infra->HapticSystem : nullptr;

    // The members are given by position: haptics, lives system, then the function that opens the
    // pause panel. A change of their order in Services has to be repeated here.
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
    Views::LevelSuccessView::Services success;
    // These two functions are copied from the failure services, so both lines must stay above the
    // std::move(failure) that follows; after it the sources may be empty.
    success.hasAffordableTask = failure.hasAffordableTask;
    success.returnToMeta = failure.returnToMeta;
    levelFailureView_ = std::make_unique<Views::LevelFailureView>(*root_, std::move(failure));

    success.haptics = haptics;
    // Looks the timers up when asked rather than now, so a timer system that appears later is
    // found as well.
    success.timers = [] {
        auto* features = Init::GameSystems::Infra();
        return features != nullptr ? features->TimerSystem : nullptr;
    };
    // Stays empty without the core feature. Locking it then gives null, and nextLevel answers with
    // default parameters.
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> levels;
    if (core != nullptr)
        levels = core->LevelManager;
    success.nextLevel = [levels] {
        auto manager = levels.lock();
        return manager ? manager->GetLevelParameters() : CoreGameplay::LevelParameters{};
    };
    success.tracker = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr ? moneta->CurrencyTrackerSystem : nullptr;
    };
    success.hasRVSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->RVSystem && moneta->RVSystem->HasRVSkip();
    };
    success.watchVideo = [](std::function<void(bool)> onDone) {
        auto* moneta = Init::GameSystems::Moneta();
        // Without rewarded videos the answer is false right away, so the success screen's callback
        // is still called.
        if (moneta == nullptr || !moneta->RVSystem) {
            onDone(false);
            return;
        }
        moneta->RVSystem->WatchRewardedVideo(
            korvel::Commons::Monetization::RVType::LevelEndCoinMultiplier, std::move(onDone));
    };
    success.nextLevelCommand = [](std::function<void()> onDone) {
        if (auto* flux = Init::GameSystems::Flux())
            flux->NextLevelCommand(std::move(onDone));
    };
    // Takes the top indicators and the feedback controller, both of which exist by now: the
    // indicators come from the HUD built at the top of this method.
    levelSuccessView_ = std::make_unique<Views::LevelSuccessView>(
        *root_, levelHud_->TopIndicatorsHandle(), feedback_, std::move(success));

    Views::ExtraTimeOfferView::Services offer;
    offer.haptics = haptics;
    // Weak again, so a clock that is already gone ignores the pause and the resume.
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::LevelManager> manager;
    if (core != nullptr)
        manager = core->LevelManager;
    offer.pauseLevelTimer = [manager](bool pause) {
        if (auto clock = manager.lock())
            clock->PauseLevelTimer(pause);
    };
    // Asks the wallet for the balance of "rvskip", unlike the other views, which ask the
    // rewarded-video system. A balance of 1 is enough; 0 or no wallet means no skip.
    offer.hasRvSkip = [] {
        auto* moneta = Init::GameSystems::Moneta();
        return moneta != nullptr && moneta->MultipleCurrencySystem &&
               moneta->MultipleCurrencySystem->GetCurrencyBalance("rvskip") > 0;
    };
    offer.openCoinOffer = [hud = levelHud_.get()] { hud->OpenCoinOffer(); };
    // Narrows the top bar to the coins; revertTopIndicators below undoes it by telling the bar
    // that a stage has started.
    offer.showTopCoinIndicatorOnly = [hud = levelHud_.get()] {
        hud->TopIndicators().OpenTopCoinIndicatorOnly();
    };
    offer.revertTopIndicators = [hud = levelHud_.get()] { hud->TopIndicators().StageStarted(); };
    extraTimeOfferView_ = std::make_unique<Views::ExtraTimeOfferView>(*root_, std::move(offer));
}

// Hands the finished views to the systems that drive them, so it must run after InitializeViews.
// Systems that do not exist at this moment are passed over.
void UiMain::SubscribeLevelManagerEvents() {
    if (auto* flux = Init::GameSystems::Flux()) {
        // The game flow gets this object as its view, together with the tutorial and narrative
        // views.
        flux->SetView(shared_from_this(), ftueView_, narrativeView_);
        if (localization_) {
            // Captures its own copy of the localization pointer. The table throws for an unknown
            // id; that becomes std::nullopt, which lets the narrative tell a missing translation
            // from an empty text.
            flux->SetNarrativeTextSource(
                [localization = localization_](const std::string& id) -> std::optional<std::string> {
                    try {
                        return localization->GetTranslationText(id);
                    } catch (const std::out_of_range&) {
                        return std::nullopt;
                    }
                });
        }
    }
    if (auto* core = Init::GameSystems::Core(); core != nullptr && core->LevelManager) {
        // A plain pointer: the extra-time view stays owned by this object.
        core->LevelManager->SetExtraTimeOfferView(extraTimeOfferView_.get());
    }
    using korvel::Commons::Monetization::Ads::AdEvents;
    // Separate from the subscriptions in adEvents_: those move the backdrop, these two tell the
    // navigation about the banner.
    bannerShown_ = AdEvents::OnBannerShown().SubscribeScoped([this] {
        if (navigation_)
            navigation_->OnBannerShown();
    });
    bannerHidden_ = AdEvents::OnBannerHidden().SubscribeScoped([this] {
        if (navigation_)
            navigation_->OnBannerHidden();
    });
}

// Takes back the plain pointers and presenters that were lent to services which may live on.
// Services already destroyed are noticed through the weak pointers and skipped.
UiMain::~UiMain() {
    // The rewarded videos borrow both views and may outlive this root.
    if (auto videos = rewardedVideos_.lock()) {
        videos->SetOfferScreenView(nullptr);
        videos->SetSkipFeedbackController(nullptr);
    }
    // Set only if AttachStoreDialog found a desktop store. The dialog is detached first, then the
    // store forgets it.
    if (storeDialog_) {
        storeDialog_->Detach();
        // If the store is gone, lock gives null, and a dynamic_cast of null is null again, so no
        // separate check is needed.
        if (auto* desktop = dynamic_cast<engine::DesktopStoreService*>(storeNetwork_.lock().get()))
            desktop->SetPresenter(nullptr);
    }
    // The same order for the ads: detach the presenter from the UI, then clear it in the network
    // if that still exists.
    if (houseAds_) {
        houseAds_->Detach();
        if (auto network = houseAdNetwork_.lock()) {
            if (auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(network.get())) {
                desktop->SetPresenter(nullptr);
            }
        }
    }
}

// Besides the navigation, this polls for services that come up later than the UI. The attach steps
// run on each frame, so they must stay cheap and guard themselves against attaching twice.
void UiMain::Update() {
    if (!isInitialized_) {
        return;
    }
    if (navigation_)
        navigation_->Update();
    AttachAdViews();
    AttachStoreDialog();
    AttachShop();
}

void UiMain::AttachStoreDialog() {
    auto* moneta = Init::GameSystems::Moneta();
    // An existing dialog ends the search. Without one, the method tries again on the next frame.
    if (storeDialog_ || root_ == nullptr || moneta == nullptr)
        return;
    auto* desktop = dynamic_cast<engine::DesktopStoreService*>(moneta->StoreService().get());
    // Another kind of store service has no use for this dialog, so none is made.
    if (desktop == nullptr)
        return;
    storeDialog_ = std::make_shared<Views::StoreDialogPresenter>(*root_);
    // Kept so that the destructor can find the same store again and clear its presenter.
    storeNetwork_ = moneta->StoreService();
    desktop->SetPresenter(storeDialog_);
}

// Attaches four things that become ready independently: the rewarded-video views, the ad overlay,
// the no-internet blocker and the house ads. Each has its own mark, so one that is late does not
// hold up the others or get attached twice.
void UiMain::AttachAdViews() {
    auto* moneta = Init::GameSystems::Moneta();
    if (root_ == nullptr || moneta == nullptr) {
        return;
    }
    AttachRewardedVideoViews();
    // Created once, when the monetization system first exists; the view gets a plain pointer to
    // that system.
    if (!adOverlayView_ && moneta->MonetizationSystem) {
        adOverlayView_ =
            std::make_unique<Views::AdOverlayView>(*root_, moneta->MonetizationSystem.get());
    }
    if (!blockerAttached_ && moneta->PlaneModeFighterSystem) {
        // Set before the opening is tried, so a failure is logged once instead of on each frame.
        blockerAttached_ = true;
        auto property = std::make_shared<Elements::Ads::PlaneModeControllerUIProperty>();
        property->Guard = moneta->PlaneModeFighterSystem;
        property->ButtonFeedback = [this] {
            if (auto* infra = Init::GameSystems::Infra(); infra != nullptr && infra->HapticSystem) {
                infra->HapticSystem->Trigger(
                    static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
            }
            // Sends the press as a generic button press, the event type OnSubElementEvent answers
            // with the button effect. The retry button thus sounds like the others without its own
            // call to RaiseEffect.
            root_->TriggerSubElementEvent(UIElementNames::PlaneModeBlocker, "ManualRetryCommand",
                                          UIElementNames::SubElementEvents::GenericButtonPress);
        };
        // Decided when the blocker opens: without a shop at that moment the purchase function
        // stays unset. Whether the shop is initialized is checked later, at the purchase itself.
        if (moneta->ShopSystem) {
            property->PurchaseNoAds = [](const std::string& offerId,
                                         std::function<void(bool, const std::string&)> onDone) {
                BuyNamedShopOffer(offerId, "Offers.NoInternetNoAdsShopOfferId", std::move(onDone));
            };
        }
        auto opened = root_->OpenWith(UIElementNames::PlaneModeBlocker, property, "", true, {});
        if (!opened.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                "No Internet Blocker did not open successfully. Error: " + opened.error().message());
        } else if (auto* blocker = dynamic_cast<Elements::Ads::PlaneModeControllerUI*>(
                       opened.value())) {
            // The blocker is started after it has opened, and only if the opened element really is
            // of this type.
            blocker->Init();
        }
    }
    // True once it is known whether house ads will be drawn, in either direction; the search below
    // is then over.
    if (houseAdsSettled_) {
        return;
    }
    auto* support = Init::GameSystems::SupportSystem();
    // Not an answer yet, so the question stays open and is asked again on the next frame.
    if (support == nullptr) {
        return;
    }
    std::shared_ptr<korvel::Commons::Monetization::AdSupportSystem> ads;
    try {
        // A registry without an ad system throws here. That counts as a final answer, and the
        // catch ends the search.
        ads = support->GetSystem<korvel::Commons::Monetization::AdSupportSystem>("AdSupportSystem");
    } catch (const std::exception&) {
        houseAdsSettled_ = true;
        return;
    }
    // The system exists but has no parameters yet. They are needed below, so wait for another
    // frame.
    if (!ads || !ads->Parameters()) {
        return;
    }
    // From here on the decision is final, also when the checks below find that nothing is to be
    // drawn.
    houseAdsSettled_ = true;
    auto* desktop = dynamic_cast<engine::DesktopAdMediationService*>(ads->Mediation().get());
    // In batch mode there is normally no picture, so the presenter is attached there only if the
    // ad parameters ask for it.
    const bool draw = !engine::Application::isBatchMode() ||
                      ads->Parameters()->desktopMediation.presentWhenHeadless;
    if (desktop == nullptr || !draw) {
        return;
    }
    houseAds_ = std::make_shared<Views::HouseAdPresenter>(*root_);
    houseAdNetwork_ = ads->Mediation();
    // The presenter is stored in houseAds_ first, so the destructor can detach it and clear it
    // from the network.
    desktop->SetPresenter(houseAds_);
}

// Called by the launch view when it is done. It tells the navigation and the level view that the
// launch screen is out of the way, then sets up the piggy bank.
void UiMain::OnLoadingComplete() {
    loadingComplete_ = true;
    if (navigation_)
        navigation_->InitialLoadingCompleted();
    levelLoadingView_->Close();
    if (levelView_)
        levelView_->OnLaunchScreenClosed();
    // If the piggy bank's system is still missing now, this returns without building anything.
    SetupPiggyBank();
}

// Switches the UI from the main menu to a level: navigation, side bars and banner backdrop are
// told, and the screen is covered if the level is not there yet.
void UiMain::OnGoingIntoLevel() {
    inLevel_ = true;
    // The level scene may still be on its way: cover the screen until the level is built.
    using CoreGameplay::Systems::LevelManagers::LevelState;
    // All conditions must hold: the manager is still loading and will create the next level by
    // itself. That creation then ends in OnLevelCreated, which takes the cover away.
    if (auto* core = Init::GameSystems::Core();
        core != nullptr && core->LevelManager &&
        core->LevelManager->State() == LevelState::Loading &&
        core->LevelManager->WillAutoCreateTheNextLevel())
        levelLoadingView_->Open();
    if (navigation_)
        navigation_->GoingIntoTheLevel();
    OpenSideMenus(false);
    if (bannerBackground_)
        bannerBackground_->OnLevelCreated();
}

// The way back from a level. The parts that OnGoingIntoLevel switched are switched back, and then
// the views that ran during the level are told that the main menu has returned.
void UiMain::OnExitedTheLevel() {
    inLevel_ = false;
    // Removes a cover that OnLevelDestroying or OnGoingIntoLevel may have left open.
    levelLoadingView_->Close();
    if (navigation_)
        navigation_->ReturnedToMeta();
    OpenSideMenus(true);
    if (bannerBackground_)
        bannerBackground_->OnReturnedToMainMenu();
    // Back to the main menu.
    if (levelView_)
        levelView_->OnReturnedToMainMenu();
    if (levelHud_) {
        levelHud_->ReturnedToMainMenu();
    }
    // The feedback controller hears of the level's end here; OnLevelDestroying does not tell it.
    if (feedback_)
        feedback_->LevelDestroying();
    if (offerView_)
        offerView_->OnReturnedToMainMenu();
    if (shopPurchaseCompletedView_)
        shopPurchaseCompletedView_->ReturnedToMainMenu();
    if (shopOfferPopupView_)
        shopOfferPopupView_->ReturnedToMainMenu();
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

// Runs ahead of the result itself. The parameters are not looked at, so the views are told the
// same for a win and a loss; the difference is made in OnLevelResulted.
void UiMain::OnLevelResulting(const CoreGameplay::LevelParameters&,
                              const CoreGameplay::LevelResultParameters&) {
    if (shopOfferPopupView_)
        shopOfferPopupView_->LevelResulting();
    if (levelView_)
        levelView_->LevelResulting();
    if (levelHud_) {
        levelHud_->LevelResulting();
    }
    if (offerView_)
        offerView_->LevelResulting();
}

// The loading cover works in pairs: creating opens it and created closes it, and likewise for
// destroying and destroyed.
void UiMain::OnLevelCreating(const CoreGameplay::LevelParameters&) { levelLoadingView_->Open(); }

void UiMain::OnLevelCreated(const CoreGameplay::LevelParameters&) { levelLoadingView_->Close(); }

void UiMain::OnLevelDestroyed(const CoreGameplay::LevelParameters&) { levelLoadingView_->Close(); }

void UiMain::OnLevelDestroying(const CoreGameplay::LevelParameters&) {
    // The cover goes up before the views are told, so what they tidy away is already behind it.
    levelLoadingView_->Open();
    if (levelView_)
        levelView_->OnLevelDestroying();
    if (levelHud_) {
        levelHud_->LevelDestroying();
    }
    if (offerView_)
        offerView_->LevelDestroying();
}

// Tells the level's views that play begins, then closes main-menu popups that are still open.
void UiMain::OnLevelStarted(const CoreGameplay::LevelParameters& level) {
    // Initialize sets root_ before it builds any view, so a null root means there is nothing to
    // tell. levelView_ is used below on the strength of this check.
    if (root_ == nullptr) {
        return;
    }
    if (shopOfferPopupView_)
        shopOfferPopupView_->LevelStarted();
    levelView_->LevelStarted(level);
    if (levelHud_) {
        levelHud_->LevelStarted(level);
    }
    if (feedback_)
        feedback_->LevelStarted();
    if (offerView_)
        offerView_->LevelStarted();
    if (shopPurchaseCompletedView_)
        shopPurchaseCompletedView_->LevelStarted();
    // The popups to close, each with the name used for it in the log.
    const std::pair<const char*, const char*> popups[] = {
        {UIElementNames::NoAdsOfferPopup, "No Ads Offer Panel"},
        {UIElementNames::IdleCoinGeneratorPanel, "Idle Coin Generator Panel"}};
    for (const auto& [id, name] : popups) {
        // A popup that is not open is skipped. This also keeps the closed event below from being
        // raised for an offer that was never showing.
        if (!root_->IsActive(id)) {
            continue;
        }
        auto closed = root_->Close(id);
        if (!closed.IsSuccess()) {
            korvel::Commons::Utility::Debug::DebugWrapper::LogError(
                std::string(name) +
                " did not close successfully. Error: " + closed.error().message());
        } else if (std::string(id) == UIElementNames::NoAdsOfferPopup) {
            // Those hiding behind the no-ads offer hear it is gone, as they would from its view.
            UIEvents::TriggerNoAdsOfferPopupStatusChanged(false);
        }
    }
}

// Plays the effect for the outcome and passes the result to the failure, extra-time and success
// views in turn. All three hear of both outcomes and receive the success flag to tell them apart.
void UiMain::OnLevelResulted(const CoreGameplay::LevelParameters& level,
                             const CoreGameplay::LevelResultParameters& result) {
    RaiseEffect(result.success ? GameFxEvents::LevelCompleted : GameFxEvents::LevelFailed);
    if (levelFailureView_)
        levelFailureView_->OnLevelResulted(level, result.success);
    if (extraTimeOfferView_)
        extraTimeOfferView_->OnLevelResulted(result);
    if (levelSuccessView_)
        levelSuccessView_->OnLevelResulted(level, result.success);
}

// Makes room for the selection panel: the top bar, the offers, the banner backdrop and both side
// bars are told. SectionCompletePanelOpened uses it too, so a change here also affects that panel.
void UiMain::ObjectSelectionPanelOpened() {
    if (levelHud_)
        levelHud_->TopIndicators().OnObjectSelectionPanelOpened();
    if (offerView_)
        offerView_->OnObjectSelectionPanelOpened();
    if (bannerBackground_)
        bannerBackground_->OnObjectSelectionPanelOpened();
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()})
        if (bar != nullptr)
            bar->OnObjectSelectionPanelOpened();
}

// The counterpart of ObjectSelectionPanelOpened; a view added to one of them belongs in the other
// as well.
void UiMain::ObjectSelectionPanelClosed() {
    if (levelHud_)
        levelHud_->TopIndicators().OnObjectSelectionPanelClosed();
    if (offerView_)
        offerView_->OnObjectSelectionPanelClosed();
    if (bannerBackground_)
        bannerBackground_->OnObjectSelectionPanelClosed();
    for (auto* bar : {rightSideMenu_.get(), leftSideMenu_.get()})
        if (bar != nullptr)
            bar->OnObjectSelectionPanelClosed();
}

void UiMain::SectionCompletePanelOpened() {
    // The section panel needs the same room as the object selection, so the same views are told.
    ObjectSelectionPanelOpened();
    // A tutorial may wait for a completed section.
    Gameflow::FtueFlow::FtueFlags::Instance().SetFlag(
        Gameflow::FtueFlow::Domain::FlagTypes::SectionCompleted);
}

void UiMain::OnQuitLevelButtonPressed() {
    // Raised before the quit command, so listeners of the side panel hear of the press first, and
    // also when there is no game flow to carry it out.
    SidePanelUiEvents::TriggerQuitLevelButtonPressed();
    if (auto* flux = Init::GameSystems::Flux()) {
        // The empty callback means that nothing here waits for the level to be left.
        flux->QuitLevelCommand([] {});
    }
}

// Reacts to one element only, the character dialog. The text must stay equal to
// UIElementNames::CharacterDialogPanel.
void UiMain::OnElementOpening(const std::string& id) {
    if (id == "CharacterDialogPanel") {
        RaiseEffect(GameFxEvents::UiElementShown);
    }
}

// The element and the sub-element are ignored, so a button gets the press effect wherever it sits,
// as long as its event has the generic type.
void UiMain::OnSubElementEvent(const std::string&, const std::string&,
                               const std::string& eventType) {
    // eventType is a std::string, so this compares the letters and not the pointer of the
    // constant.
    if (eventType == UIElementNames::SubElementEvents::GenericButtonPress) {
        RaiseEffect(GameFxEvents::UiButtonPressed);
    }
}

}  // namespace korvel::Plovets::UI
