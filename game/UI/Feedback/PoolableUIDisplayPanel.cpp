// Making bursts for requests and relaying their events to the flows.
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvel::Plovets::UI::Feedback {

using namespace Controllers;
namespace Sorbel = korvel::Commons::Sorbel;

// A burst can outlive the panel, because the property's hook and the controllers are handed shared
// pointers to it, and its handlers hold this panel's address. So they are taken off here; each
// relay still owns its burst, which keeps the stored event addresses valid meanwhile.
PoolableUIDisplayPanel::~PoolableUIDisplayPanel() {
    UnsubscribePropertyEvents();
    for (Relay& relay : relays) {
        for (auto& [event, token] : relay.tokens)
            event->Unsubscribe(token);
    }
}

// The settings map comes first, so a duplicate kind throws before the base class is initialised.
// Emptying the active list also mutes earlier bursts: the IsActiveSpawner check in Subscribe drops
// what they raise.
Sorbel::UiResult<Sorbel::UiError> PoolableUIDisplayPanel::Initialize(
    Sorbel::IUiWindowManager& manager) {
    InitializeSettingsMap();
    activeSpawners.clear();
    return UiPanel::Initialize(manager);
}

void PoolableUIDisplayPanel::InitializeSettingsMap() {
    settingsMap.clear();
    for (const auto& settings : spawnerSettings) {
        if (!settings)
            continue;
        // emplace leaves an existing entry alone and reports false, which is how a repeated kind
        // shows up: with kinds A, B, A the third entry throws.
        if (!settingsMap.emplace(settings->type, settings).second) {
            throw std::invalid_argument(
                "[PoolableUIDisplayPanel] spawnerSettings: two entries for icon kind " +
                std::to_string(static_cast<int>(settings->type)));
        }
    }
}

// The order matters: the property handlers call the controllers without testing for null, so the
// controllers must exist before a handler is attached. Without a property both calls attach and
// make nothing. A later open keeps the controllers and renews the subscriptions.
void PoolableUIDisplayPanel::OnOpened() {
    InitializeControllers();
    SubscribePropertyEvents();
}

// The property's events are cut off before the flows are reset, so none of them reaches a
// controller halfway through its clean-up. If no controllers were ever made, the null pointers are
// passed over.
void PoolableUIDisplayPanel::OnClosed() {
    UnsubscribePropertyEvents();
    Tell({idleCoinFeedbackController.get(), piggyBankUIFeedbackController.get(),
          inLevelShopPurchaseUIFeedbackController.get(),
          singleShopOfferPurchaseUIFeedbackController.get(),
          sectionCompleteRewardsFeedbackController.get(), bundlePurchaseUIFeedbackController.get()},
         [](FeedbackControllerBase& c) { c.CleanUp(); });
    if (livesSystemUIFeedbackController)
        livesSystemUIFeedbackController->CleanUp();
    // Comes last, because a clean-up that kills a listed burst puts it into this list through
    // OnSpawnerKilled.
    retired.clear();
}

// Does its work once, at the first open that has a property. The authored displays are copied into
// the controllers then, so changing them on the panel afterwards does not reach controllers
// already made.
void PoolableUIDisplayPanel::InitializeControllers() {
    if (controllersInitialized || !property)
        return;
    controllersInitialized = true;
    auto top = property->TopIndicatorsView;
    // Flows given this callback ask for bursts straight from OnCreateUISpawner, not over the
    // property's event, so it does not depend on the subscriptions.
    auto create = [this](const PoolableUISpawnerParameters& p) { OnCreateUISpawner(p); };
    levelSuccessUIFeedbackController = std::make_unique<LevelSuccessUIFeedbackController>(top);

    idleCoinFeedbackController = std::make_unique<IdleCoinGeneratorUIFeedbackController>();
    idleCoinFeedbackController->defaultReward = idleCoinReward;
    idleCoinFeedbackController->premiumRewardRoot = idleCoinPremiumRoot;
    idleCoinFeedbackController->premiumBGImage = idleCoinPremiumBackground;
    idleCoinFeedbackController->premiumRewardText = idleCoinPremiumText;
    idleCoinFeedbackController->multiplierText = idleCoinMultiplierText;
    idleCoinFeedbackController->Initialize(top);

    piggyBankUIFeedbackController = std::make_unique<PiggyBankUIFeedbackController>();
    piggyBankUIFeedbackController->defaultReward = piggyBankReward;
    piggyBankUIFeedbackController->Initialize(top, create);

    inLevelShopPurchaseUIFeedbackController =
        std::make_unique<InLevelShopPurchaseUIFeedbackController>(property->IsExtraTimeOfferOpen,
                                                                  property->PauseLevelTimer);
    inLevelShopPurchaseUIFeedbackController->defaultReward = inLevelShopReward;
    inLevelShopPurchaseUIFeedbackController->Initialize(top, create);

    singleShopOfferPurchaseUIFeedbackController =
        std::make_unique<SingleShopOfferPurchaseUIFeedbackController>();
    singleShopOfferPurchaseUIFeedbackController->defaultReward = singleOfferReward;
    singleShopOfferPurchaseUIFeedbackController->Initialize(top, create);

    livesSystemUIFeedbackController =
        std::make_unique<LivesSystemUIFeedbackController>(property->CurrentLives);
    livesSystemUIFeedbackController->Initialize(top, create);

    sectionCompleteRewardsFeedbackController =
        std::make_unique<SectionCompleteRewardsFeedbackController>();
    sectionCompleteRewardsFeedbackController->defaultRewardRoot = sectionRewardRoot;
    sectionCompleteRewardsFeedbackController->Initialize(top, create);

    bundlePurchaseUIFeedbackController = std::make_unique<BundlePurchaseUIFeedbackController>();
    bundlePurchaseUIFeedbackController->defaultRewardRoot = bundleRewardRoot;
    bundlePurchaseUIFeedbackController->coinAmountText = bundleCoinAmountText;
    bundlePurchaseUIFeedbackController->delayBetweenRewardAnimations =
        bundleDelayBetweenRewardAnimations;
    bundlePurchaseUIFeedbackController->poolableRewardContainers = bundleRewardContainers;
    bundlePurchaseUIFeedbackController->Initialize(top, create);
}

// The old subscriptions go first: two opens in a row would otherwise attach each handler twice,
// and one OnLivesReceived of 3 would reach the lives controller two times. The handlers hold this
// panel's address, so OnClosed and the destructor both empty the list.
void PoolableUIDisplayPanel::SubscribePropertyEvents() {
    UnsubscribePropertyEvents();
    if (!property)
        return;
    auto& p = *property;
    propertySubscriptions.push_back(p.OnCreateUISpawner.SubscribeScoped(
        [this](const PoolableUISpawnerParameters& parameters) { OnCreateUISpawner(parameters); }));
    propertySubscriptions.push_back(p.OnRewardReceived.SubscribeScoped(
        [this](RewardSource source, const std::string& reward, int amount) {
            piggyBankUIFeedbackController->RewardReceived(source, reward, amount);
        }));
    propertySubscriptions.push_back(p.OnLivesReceived.SubscribeScoped(
        [this](int amount) { livesSystemUIFeedbackController->OnLivesReceived(amount); }));
    propertySubscriptions.push_back(p.OnSectionCompleteRewardsReceived.SubscribeScoped(
        [this](const PoolableUIDisplayPanelProperty::SectionRewards& rewards) {
            sectionCompleteRewardsFeedbackController->SectionCompleteRewardsReceived(rewards);
        }));
    propertySubscriptions.push_back(p.OnPlaySectionCompleteRewardsFeedback.SubscribeScoped(
        [this](const PoolableUIDisplayPanelProperty::SectionRewards& rewards) {
            sectionCompleteRewardsFeedbackController->PlaySectionCompleteRewardsFeedback(rewards);
        }));
    propertySubscriptions.push_back(p.OnInLevelShopPurchaseComplete.SubscribeScoped(
        [this](const ShopOfferFeedback& offer, PoolableUIDisplayPanelProperty::SpawnerSettings s) {
            inLevelShopPurchaseUIFeedbackController->ShopPurchaseComplete(offer, std::move(s));
        }));
    // Each shop flow picks the offers it plays: single offers, then bundles.
    propertySubscriptions.push_back(
        p.OnPlayShopOfferPurchaseFeedback.SubscribeScoped([this](const ShopOfferFeedback& offer) {
            singleShopOfferPurchaseUIFeedbackController->PlayShopOfferPurchaseFeedback(offer);
            bundlePurchaseUIFeedbackController->PlayShopOfferPurchaseFeedback(offer);
        }));
    propertySubscriptions.push_back(
        p.OnShopOfferPurchaseCompleted.SubscribeScoped([this](const ShopOfferFeedback& offer) {
            singleShopOfferPurchaseUIFeedbackController->OnShopOfferPurchaseCompleted(offer);
            bundlePurchaseUIFeedbackController->OnShopOfferPurchaseCompleted(offer);
        }));
}

void PoolableUIDisplayPanel::UnsubscribePropertyEvents() { propertySubscriptions.clear(); }

// Turns a request into a listed, relayed burst but does not start it; that is left to those told
// of it. The request is copied because gaps are filled from the map: one without settings gets its
// kind's entry as both default and multiplier settings, while one with its own default keeps that
// and has a missing multiplier filled in if the kind has an entry.
void PoolableUIDisplayPanel::OnCreateUISpawner(const PoolableUISpawnerParameters& request) {
    retired.clear();
    PoolableUISpawnerParameters parameters = request;
    auto authored = settingsMap.find(parameters.type);
    if (!parameters.defaultSettings) {
        if (authored == settingsMap.end())
            return;
        parameters.defaultSettings = authored->second;
    }
    if (!parameters.multiplierSettings && authored != settingsMap.end())
        parameters.multiplierSettings = authored->second;
    engine::Transform& parent = poolParent ? *poolParent : transform();
    auto spawner = std::make_shared<PoolableUISpawner>(
        parameters, parent, property ? property->Pools : nullptr);
    spawner->UpdateSettings(parameters.defaultSettings);
    // Listing and subscribing come before anyone is told of the burst. A listener may start it at
    // once, and events raised before this point would be lost or dropped by the active check.
    activeSpawners.push_back(spawner);
    Subscribe(spawner);
    if (property && property->OnSpawnerCreated)
        property->OnSpawnerCreated(spawner);
    // The level success flow is not told of new bursts. The local shared pointer keeps this one
    // alive through the loop even if a controller kills it.
    for (FeedbackControllerBase* controller : std::initializer_list<FeedbackControllerBase*>{
             idleCoinFeedbackController.get(), piggyBankUIFeedbackController.get(),
             inLevelShopPurchaseUIFeedbackController.get(),
             singleShopOfferPurchaseUIFeedbackController.get(),
             sectionCompleteRewardsFeedbackController.get(),
             bundlePurchaseUIFeedbackController.get(), livesSystemUIFeedbackController.get()}) {
        if (controller)
            controller->OnSpawnerCreated(spawner);
    }
}

bool PoolableUIDisplayPanel::IsActiveSpawner(const PoolableUISpawner& spawner) const {
    return std::any_of(activeSpawners.begin(), activeSpawners.end(),
                       [&spawner](const auto& s) { return s.get() == &spawner; });
}

// Attaches the handlers of one burst and notes each event's address with its token, so they can be
// taken off again. The addresses point into the burst, so the relay must keep its shared pointer
// until the unsubscribing is done.
void PoolableUIDisplayPanel::Subscribe(const std::shared_ptr<PoolableUISpawner>& spawner) {
    Relay relay{spawner, {}};
    auto add = [this, &relay](engine::Event<PoolableUISpawner&>& event, auto handler) {
        relay.tokens.emplace_back(&event, event.Subscribe([this, handler](PoolableUISpawner& s) {
            if (IsActiveSpawner(s))
                handler(s);
        }));
    };
    // The pointers are read once, now. A burst requested before the controllers were made keeps
    // null pointers for its whole life, and Tell passes over them.
    FeedbackControllerBase* idle = idleCoinFeedbackController.get();
    FeedbackControllerBase* piggy = piggyBankUIFeedbackController.get();
    FeedbackControllerBase* shop = inLevelShopPurchaseUIFeedbackController.get();
    FeedbackControllerBase* single = singleShopOfferPurchaseUIFeedbackController.get();
    FeedbackControllerBase* success = levelSuccessUIFeedbackController.get();
    FeedbackControllerBase* lives = livesSystemUIFeedbackController.get();
    FeedbackControllerBase* section = sectionCompleteRewardsFeedbackController.get();
    FeedbackControllerBase* bundle = bundlePurchaseUIFeedbackController.get();
    add(spawner->OnSpawnStarted, [=, this](PoolableUISpawner& s) {
        Tell({idle, piggy, shop, single, section, bundle},
             [&s](FeedbackControllerBase& c) { c.OnSpawnStarted(s); });
    });
    add(spawner->OnSpawnCompleted, [=, this](PoolableUISpawner& s) {
        Tell({idle, shop, single}, [&s](FeedbackControllerBase& c) { c.OnSpawnCompleted(s); });
    });
    add(spawner->OnMovementStarted, [=, this](PoolableUISpawner& s) {
        Tell({bundle}, [&s](FeedbackControllerBase& c) { c.MovementStarted(s); });
    });
    // Level success and lives are told of landings but of no other burst event. The landed icon is
    // still in the burst's list at this moment, since Land removes it after raising the event.
    add(spawner->OnObjectReachedDestination, [=, this](PoolableUISpawner& s) {
        Tell({idle, piggy, shop, single, success, section, bundle, lives},
             [&s](FeedbackControllerBase& c) { c.OnObjectReachedDestination(s); });
    });
    add(spawner->OnMovementCompleted, [](PoolableUISpawner&) {});
    // The piggy bank flow is missing here; it learns of a burst's end from OnSpawnerKilled
    // instead.
    add(spawner->OnAnimationCompleted, [=, this](PoolableUISpawner& s) {
        Tell({idle, shop, single, section, bundle},
             [&s](FeedbackControllerBase& c) { c.OnUISpawnerAnimationCompleted(s); });
    });
    add(spawner->OnSpawnerKilled, [this](PoolableUISpawner& s) { OnSpawnerKilled(s); });
    relays.push_back(std::move(relay));
}

// Runs inside the burst's own KillSpawner, which raised the event. The flows are told first, while
// the burst is still listed and subscribed. Section and bundle are not told of a kill: they follow
// the end through OnAnimationCompleted, which KillSpawner does not raise.
void PoolableUIDisplayPanel::OnSpawnerKilled(PoolableUISpawner& spawner) {
    Tell({idleCoinFeedbackController.get(), piggyBankUIFeedbackController.get(),
          inLevelShopPurchaseUIFeedbackController.get(),
          singleShopOfferPurchaseUIFeedbackController.get()},
         [&spawner](FeedbackControllerBase& c) { c.OnSpawnerKilled(spawner); });
    auto relay = std::find_if(relays.begin(), relays.end(),
                              [&spawner](const Relay& r) { return r.spawner.get() == &spawner; });
    if (relay != relays.end()) {
        for (auto& [event, token] : relay->tokens)
            event->Unsubscribe(token);
        // Another reference must exist before the relay is erased. The relay and the active list
        // may hold the last two, and losing both would destroy the burst while its own method is
        // still running.
        retired.push_back(relay->spawner);
        relays.erase(relay);
    }
    std::erase_if(activeSpawners, [&spawner](const auto& s) { return s.get() == &spawner; });
}

}  // namespace korvel::Plovets::UI::Feedback
