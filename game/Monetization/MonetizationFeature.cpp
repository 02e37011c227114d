// Creation and wiring of the monetization systems.
#include "game/Monetization/MonetizationFeature.h"

#include <algorithm>

#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/RVSystemParameters.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/serialization/JsonFieldError.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystemParameters.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Init/GameSystemArgs.h"
#include "engine/core/Application.h"
#include "game/Monetization/IAP/DesktopStoreSetup.h"
#include "game/Monetization/IAP/IAPPersistenceProvider.h"
#include "game/Monetization/MultipleCurrencyPersistenceProvider.h"
#include "game/Monetization/Shop/ShopOfferContentHandler.h"
#include "game/Monetization/Shop/ShopOfferPaymentHandler.h"
#include "game/Monetization/Shop/ShopOfferTypes.h"
#include "game/Monetization/Shop/ShopPersistenceProvider.h"
#include "game/Monetization/PiggyBank/PiggyBankPersistenceProvider.h"
#include "game/Monetization/PiggyBank/PiggyBankRewardHandler.h"
#include "game/Monetization/PiggyBank/PiggyBankStoreShop.h"
#include "game/Monetization/PiggyBank/PiggyBankUnlockStatusProvider.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"

namespace korvel::Plovets::Monetization {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

namespace {

// The game's analytics tracker as the rewarded videos report to it.
class RVSystemAnalyticsForwarder final : public Commons::Monetization::IRVSystemAnalytics {
public:
    // Both calls use the tracker without a null check, so it must not be null; WireRewardedVideos
    // makes a forwarder only when the analytics pack carries a tracker.
    explicit RVSystemAnalyticsForwarder(
        std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> tracker)
        : tracker_(std::move(tracker)) {}
    void UpdateRVType(Commons::Monetization::RVType rvType) override {
        tracker_->UpdateRVType(rvType);
    }
    void RVSkipped() override { tracker_->RVSkipped(); }

private:
    std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> tracker_;
};

// A misspelt currency id in another record would otherwise surface only when a booster is
// bought, as an error in the middle of a level.
void CheckCurrencyId(const Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet,
                     const std::string& record, const std::string& field, const std::string& id) {
    // The id must match one the wallet already knows, so the wallet has to be created before any
    // record is checked against it.
    if (!wallet.HasCurrency(id)) {
        throw engine::JsonFieldError("[Settings] " + record + ".json: field '" + field +
                                     "' names currency '" + id +
                                     "', which MultipleCurrencySystemParameters.json does not "
                                     "define");
    }
}

// Adds ".json" itself, so callers pass the bare record name. It throws, so a check stops at its
// first bad field and later ones are not reported.
[[noreturn]] void Refuse(const std::string& record, const std::string& field,
                         const std::string& problem) {
    throw engine::JsonFieldError("[Settings] " + record + ".json: field '" + field + "' " +
                                 problem);
}

// Amounts that would take from the player what a won level should give.
void CheckTrackerAmounts(const CurrencyTrackerSystemParameters& p) {
    const std::string record = "CurrencyTrackerSystemParameters";
    // Each entry pairs the field's path in the settings file with its value, so one loop can check
    // them all and still name the exact field. A new amount that may not be negative only needs a
    // line here.
    const std::pair<const char*, int> atLeastZero[] = {
        {"goldAmountPerLevel", p.goldAmountPerLevel},
        {"goldHardLevelMultiplier", p.goldHardLevelMultiplier},
        {"coinStartingGift", p.coinStartingGift},
        {"hammerAmountPerLevel", p.hammerAmountPerLevel},
        {"hammerHardLevelMultiplier", p.hammerHardLevelMultiplier},
        {"timeLimitedLevelsRewardData.rewardData.firstThresholdReward",
         p.timeLimitedLevelsRewardData.rewardData.firstThresholdReward},
        {"timeLimitedLevelsRewardData.rewardData.secondThresholdReward",
         p.timeLimitedLevelsRewardData.rewardData.secondThresholdReward},
        {"penalizedLevelsData.penaltyData.penaltyPercent",
         p.penalizedLevelsData.penaltyData.penaltyPercent},
    };
    // Zero passes. A hammerAmountPerLevel of -5 ends in "field 'hammerAmountPerLevel' must be 0 or
    // more, not -5".
    for (const auto& [field, value] : atLeastZero) {
        if (value < 0) {
            Refuse(record, field, "must be 0 or more, not " + std::to_string(value));
        }
    }
    // Kept out of the table because its floor is 1: a multiplier of 0 is refused here, while 0 is
    // accepted for the amounts above.
    if (p.rvData.rvCoinMultiplier < 1) {
        Refuse(record, "rvData.rvCoinMultiplier",
               "must be 1 or more, not " + std::to_string(p.rvData.rvCoinMultiplier));
    }
}

// Takes the settings and not the wallet, so it can run before the wallet exists. An empty currency
// list passes, since there is nothing to check.
void CheckWalletSettings(
    const Commons::MultipleCurrencySystem::IMultipleCurrencySystemParameters& settings) {
    const auto& currencies = settings.CurrencyArray();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        // The position is used and not the id, because the id itself may be the empty field being
        // reported, as in currencies[0].currencyId.
        const std::string field = "currencies[" + std::to_string(i) + "]";
        if (currencies[i].currencyId.empty()) {
            Refuse("MultipleCurrencySystemParameters", field + ".currencyId", "is empty");
        }
        if (currencies[i].startingCurrencyAmount < 0) {
            Refuse("MultipleCurrencySystemParameters", field + ".startingCurrencyAmount",
                   "must be 0 or more");
        }
    }
}

}  // namespace

// Needs the finished wallet for the coinId lookup, so Initialize calls it after the wallet is
// created and before the record is put to use. It changes neither the record nor the wallet.
void MonetizationFeature::CheckPiggyBankSettings(
    const std::shared_ptr<Commons::ISystemParameters>& record,
    const Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet) {
    const std::string file = "PiggyBankSystemParameters";
    // The cast gives null both for a null record and for one of another type, and both end in the
    // exception below. That is an invalid_argument and not a field error, because no single field
    // is at fault.
    auto p = std::dynamic_pointer_cast<Commons::PiggyBankSystem::PiggyBankSystemParameters>(record);
    if (!p) {
        throw std::invalid_argument(
            "[MonetizationFeature] settings record 34 is not the piggy bank's settings record");
    }
    // A negative level is the provider's sign that the text could not be read as a level
    // criterion, so the message shows the text as it stands in the record.
    if (PiggyBankUnlockStatusProvider::UnlockLevel(p->unlockCriteria) < 0) {
        Refuse(file, "unlockCriteria",
               "must be \"Level_\" and a level number, not \"" + p->unlockCriteria + "\"");
    }
    // Both ends are allowed: 0 and 100 pass, while -1 and 101 are refused.
    if (p->coinRewardPercentage < 0 || p->coinRewardPercentage > 100) {
        Refuse(file, "coinRewardPercentage",
               "must be 0 to 100, not " + std::to_string(p->coinRewardPercentage));
    }
    // The floor is 1, so a bank with a capacity of 0 is refused.
    if (p->coinCapacity < 1) {
        Refuse(file, "coinCapacity", "must be 1 or more, not " + std::to_string(p->coinCapacity));
    }
    CheckCurrencyId(wallet, file, "coinId", p->coinId);
    // The bank is sold as a shop offer under this id for this store product.
    if (p->shopOffer.id.empty())
        Refuse(file, "shopOffer.id", "is empty");
    // SupportInitialization matches a purchase paid before a quit against this type and ignores an
    // empty one, so with an empty value such a purchase would never be paid out.
    if (p->shopOffer.iapType.empty())
        Refuse(file, "shopOffer.iapType", "is empty");
}

namespace {

// Amounts of the rewarded videos that would take coins or never let an offer show.
void CheckRewardedVideoSettings(const std::shared_ptr<Commons::ISystemParameters>& record) {
    // Unlike the piggy bank's check, this one passes over a null record or one of another type
    // without an error; Initialize hands the record to RVSystem::Create either way.
    auto p = std::dynamic_pointer_cast<Commons::Monetization::RVSystemParameters>(record);
    if (!p)
        return;
    const std::string file = "RVSystemParameters";
    const std::pair<const char*, int> atLeastZero[] = {
        {"goldOfferRV.goldPerUse", p->goldOfferRV.goldPerUse},
        {"goldOfferRV.cooldown", p->goldOfferRV.cooldown},
        {"skipLevelRV.maxUsesPerDay", p->skipLevelRV.maxUsesPerDay},
    };
    // Zero is accepted for all three fields; the first negative one throws and ends the check.
    for (const auto& [field, value] : atLeastZero) {
        if (value < 0)
            Refuse(file, field, "must be 0 or more, not " + std::to_string(value));
    }
}

}  // namespace

// Checks the records that name currencies against the wallet's definitions. A record that comes
// back null, from the lookup or from the cast, is skipped, so the two blocks do not depend on each
// other.
void MonetizationFeature::CheckCurrencyReferences(
    const Commons::SystemParameterDictionary& args,
    const Commons::MultipleCurrencySystem::MultipleCurrencySystem& wallet) {
    using CoreGameplay::Systems::Boosters::BoosterSystemParameters;
    if (auto tracker = std::dynamic_pointer_cast<CurrencyTrackerSystemParameters>(
            args.Find<Commons::ISystemParameters>(GameSystemArgs::CurrencyTrackerSystemSettings))) {
        CheckCurrencyId(wallet, "CurrencyTrackerSystemParameters", "goldCurrency.currencyId",
                        tracker->goldCurrency.currencyId);
        CheckCurrencyId(wallet, "CurrencyTrackerSystemParameters", "hammerCurrency.currencyId",
                        tracker->hammerCurrency.currencyId);
        // Amounts are looked at only after both currency ids have passed, so a record wrong in
        // both ways reports the id first.
        CheckTrackerAmounts(*tracker);
    }
    if (auto boosters = std::dynamic_pointer_cast<BoosterSystemParameters>(
            args.Find<Commons::ISystemParameters>(GameSystemArgs::BoosterSystemParameters))) {
        // Each booster names two currencies, the one it requires and its token, and both must be
        // defined. A wrong token in the third booster is reported as boosters[2].token.currencyId.
        for (std::size_t i = 0; i < boosters->boosters.size(); ++i) {
            const auto& booster = *boosters->boosters[i];
            const std::string field = "boosters[" + std::to_string(i) + "]";
            CheckCurrencyId(wallet, "BoosterSystemParameters", field + ".requiredCurrency.currencyId",
                            booster.requiredCurrency.currencyId);
            CheckCurrencyId(wallet, "BoosterSystemParameters", field + ".token.currencyId",
                            booster.token.currencyId);
        }
    }
}

// First of two phases: it checks the settings records and creates the systems, while
// SupportInitialization later connects them to each other, to the stores and to the ads. The order
// matters, since later systems are created with earlier ones, such as the wallet and the bank. A
// bad record throws part way, leaving the systems after it uncreated.
void MonetizationFeature::Initialize(
    std::shared_ptr<Commons::LocalNotifications::INotificationSystem> notificationSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem,
    std::string* systemLog) {
    (void)systemLog;
    const auto& args = *systemArgs;
    // The developer switch over the no-ads veto holds from the first ad on and is followed
    // for the rest of the run; without its definition the veto stays on.
    AdRuleController = std::make_shared<Monetization::PlovetsAdRuleController>();
    using Infrastructure::DebugSettingSystem;
    using Infrastructure::DebugSettingType;
    if (debugSettingSystem && debugSettingSystem->GetBoolSettings(DebugSettingType::CheckIAPForAds))
        AdRuleController->ToggleIAPCheck(
            debugSettingSystem->GetCurrentBoolSetting(DebugSettingType::CheckIAPForAds));
    // The event belongs to the class and not to debugSettingSystem, so changes are followed even
    // when that pointer is null. The handler keeps only a weak pointer, so the subscription does
    // not keep the controller alive, and a call after the controller is gone does nothing.
    iapCheckChanged_ = DebugSettingSystem::OnBoolSettingUpdated.SubscribeScoped(
        [rules = std::weak_ptr(AdRuleController)](DebugSettingType type, bool value) {
            auto controller = rules.lock();
            if (controller && type == DebugSettingType::CheckIAPForAds)
                controller->ToggleIAPCheck(value);
        });
    // Every lookup throws for an id that was never registered.
    auto walletSettings =
        std::dynamic_pointer_cast<const Commons::MultipleCurrencySystem::IMultipleCurrencySystemParameters>(
            args.At(GameSystemArgs::NewMultipleCurrencySystemParameters));
    // The cast gives null when the record is of another type, and the wallet cannot be built
    // without its currency list.
    if (!walletSettings) {
        throw std::invalid_argument(
            "[MonetizationFeature] settings record 22 is not the wallet's settings record");
    }
    // Runs before the wallet's provider and the wallet are made, so a refused setting throws
    // before either of them touches the store.
    CheckWalletSettings(*walletSettings);
    auto walletStore = std::make_shared<MultipleCurrencyPersistenceProvider>(store);
    // The hold is meant to cover the wallet's creation only. The release must follow Create, or
    // the hold would still be on for the wallet's later changes.
    walletStore->HoldFileWrites(true);
    // The settings pointer is given away here, so everything that reads it, such as
    // CheckWalletSettings, has to come earlier.
    MultipleCurrencySystem = Commons::MultipleCurrencySystem::MultipleCurrencySystem::Create(
        std::move(walletSettings), walletStore);
    walletStore->HoldFileWrites(false);
    // Both checks look ids up in the wallet just created, and they come before the currency
    // tracker and the bank are made, so a misspelt id stops the start before anything is built on
    // it.
    CheckCurrencyReferences(args, *MultipleCurrencySystem);
    CheckPiggyBankSettings(args.At(GameSystemArgs::PiggyBankSystemParameters),
                           *MultipleCurrencySystem);
    PiggyBankSystem = Commons::PiggyBankSystem::PiggyBankSystem::Create();
    // Takes the wallet and the bank as arguments, so both must exist by now; the bank is only
    // created at this point and gets its settings and providers in SupportInitialization.
    CurrencyTrackerSystem = Monetization::CurrencyTrackerSystem::Create(
        args.At(GameSystemArgs::CurrencyTrackerSystemSettings), MultipleCurrencySystem,
        PiggyBankSystem, levelIndexProvider);
    MonetizationSystem = Commons::Monetization::MonetizationSystem::Create(
        args.At(GameSystemArgs::MonetizationSystemParameters));
    ForcedAdController = Monetization::ForcedAdController::Create(
        args.At(GameSystemArgs::ForcedAdControllerParameters));
    IAPSystem = Commons::IapSystem::IAPSystem::Create();
    auto shopSettings = std::dynamic_pointer_cast<Commons::ShopSystem::ShopSystemParameters>(
        args.At(GameSystemArgs::ShopSystemParameters));
    // The check stores nothing, so the raw pointer taken from the temporary cast result is good
    // for as long as it is needed, until the call ends. A null shop record is refused inside, and
    // with a null purchases record any offer priced in a store product is refused.
    CheckShopReferences(shopSettings.get(),
                        std::dynamic_pointer_cast<Commons::IapSystem::IAPSystemParameters>(
                            args.At(GameSystemArgs::IAPSystemParameters))
                            .get());
    // Moves the shop's settings away, so the check above must come first, while the pointer still
    // holds them.
    ShopSystem = Commons::ShopSystem::ShopSystem::Create(std::move(shopSettings));
    // Comes before RVSystem::Create, so a negative amount throws and never reaches the rewarded
    // videos.
    CheckRewardedVideoSettings(args.At(GameSystemArgs::RVSystemParameters));
    RVSystem = Commons::Monetization::RVSystem::Create(
        args.At(GameSystemArgs::RVSystemParameters), MonetizationSystem,
        std::move(notificationSystem), MultipleCurrencySystem);
    PlaneModeFighterSystem = Commons::InternetConnectivity::PlaneModeFighterSystem::Create(
        args.At(GameSystemArgs::PlaneModeSystemParam));
}

// Second phase, to be called after Initialize, whose systems it uses without null checks.
// Attribution is made first because purchases and ads are given it. Purchases and the shop come
// next, then the piggy bank, the ads, the rewarded videos that lean on the ads' rules, and last
// the plane-mode checker.
void MonetizationFeature::SupportInitialization(
    Commons::Support::SupportSystem& supportSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<const Commons::Support::IRealTimeProvider> realtimeProvider,
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    const MonetizationAnalyticsPack& analyticsPack,
    std::shared_ptr<Infrastructure::DebugSettingSystem> debugSettingSystem, std::string* systemLog,
    UI::ViewInitializerBase* viewInitializer,
    std::shared_ptr<Infrastructure::DeveloperSystem> developerSystem) {
    // Taken once the analytics report level rewards.
    CurrencyTrackerSystem->IntroduceAnalytics(
        std::dynamic_pointer_cast<ICurrencyTrackerAnalytics>(analyticsPack.currencyTrackerAnalytics));
    (void)debugSettingSystem;
    (void)systemLog;
    (void)viewInitializer;
    const auto& args = *systemArgs;
    auto adSupport =
        supportSystem.GetSystem<Commons::Monetization::AdSupportSystem>("AdSupportSystem");
    // Kept in a member, because WireAds later passes only its raw pointer to the ad system.
    attributionSupport_ =
        supportSystem.GetSystem<Commons::Monetization::Attribution::AttributionSupportSystem>(
            "AttributionSupportSystem");
    // This record is optional: if the lookup or the cast gives null, the registry below starts as
    // a default-constructed one.
    auto analyticsSettings =
        std::dynamic_pointer_cast<Infrastructure::Analytic::PlovetsAnalyticSystemParameters>(
            args.Find<Commons::ISystemParameters>(GameSystemArgs::PlovetsAnalyticSystemParameters));
    // Must exist before WirePurchases and WireAds, which both hand it to the systems they
    // initialize.
    AttributionSystem = Infrastructure::Attribution::PlovetsAttributionSystem::Create(
        attributionSupport_,
        std::make_shared<Infrastructure::Attribution::PlovetsAttributionEventRegistry>(
            analyticsSettings ? analyticsSettings->attributionEvents
                              : Infrastructure::Attribution::PlovetsAttributionEventRegistry{}),
        analyticsPack.monetizationAnalytics, analyticsPack.blueprintAnalytics, developerSystem);
    WirePurchases(args);
    // Needs the purchase system, which WirePurchases has just initialized, because the shop's
    // payment and content handlers are built on it.
    WireShop(args, timerSystem, livesSystem, levelIndexProvider);
    // A full bank is bought out as a store product, on the store's sheet; one paid before a
    // quit is paid out when the store delivers it at the next start.
    auto piggyBankShop = std::make_shared<PiggyBankStoreShop>(IAPSystem);
    // The bank is given piggyBankShop further down, and the shop's callback refers back to the
    // bank. A weak pointer keeps that callback from holding the bank alive.
    std::weak_ptr<Commons::PiggyBankSystem::PiggyBankSystem> bank = PiggyBankSystem;
    const auto piggySettings =
        std::dynamic_pointer_cast<Commons::PiggyBankSystem::PiggyBankSystemParameters>(
            args.At(GameSystemArgs::PiggyBankSystemParameters));
    // The product type is copied into the callback, so it no longer needs the settings record.
    // Only a purchase of exactly that type pays out the bank; with null settings the type is empty
    // and the callback does nothing.
    piggyBankShop->SetOnPaidBeforeQuit(
        [bank, buyOut = piggySettings ? piggySettings->shopOffer.iapType : std::string()](
            const std::string& iapType) {
            auto piggy = bank.lock();
            if (piggy && !buyOut.empty() && iapType == buyOut)
                piggy->CollectPaidPurchase();
        });
    // The callback is set before the shop is registered, so no delivery can reach this listener
    // without it. WireShop has already registered the shop and the ads, so this is the third
    // listener.
    IAPSystem->RegisterPurchaseListener(piggyBankShop);
    PiggyBankSystem->Initialize(
        args.At(GameSystemArgs::PiggyBankSystemParameters), piggyBankShop,
        std::make_shared<PiggyBankUnlockStatusProvider>(levelIndexProvider),
        std::make_shared<PiggyBankPersistenceProvider>(store),
        std::make_shared<PiggyBankRewardHandler>(MultipleCurrencySystem));
    // Goes before WireRewardedVideos, which reads the rule list from MonetizationSystem and the
    // shared checker from ForcedAdController after this call has set both up.
    WireAds(adSupport.get(), levelIndexProvider, systemLog, viewInitializer);
    WireRewardedVideos(analyticsPack, realtimeProvider);
    // One connectivity checker, shared with the ad system.
    PlaneModeFighterSystem->Setup(adSupport ? adSupport->InternetChecker() : nullptr, IAPSystem,
                                  [] { return engine::Time::time(); });
    // Begin follows Setup, which supplies the checker, the purchases and the clock. Without ad
    // support the checker passed to Setup is null.
    PlaneModeFighterSystem->Begin();
}

// Connects the purchase system to its stored record, to attribution and to a store service, so
// AttributionSystem must have been created already.
void MonetizationFeature::WirePurchases(const Commons::SystemParameterDictionary& args) {
    auto record = args.At(GameSystemArgs::IAPSystemParameters);
    auto parameters = std::dynamic_pointer_cast<Commons::IapSystem::IAPSystemParameters>(record);
    // A store service that is already set is kept; the desktop store is made only when there is
    // none and the record is of the expected type. Making it also checks the catalogue and throws
    // on a bad entry.
    if (!storeService_ && parameters) {
        storeService_ =
            DesktopStoreSetup::Create(*parameters, engine::Application::persistentDataPath());
    }
    // The record is passed on uncast, and the service may still be null here if the cast above
    // failed.
    IAPSystem->Initialize(record, std::make_shared<IAPPersistenceProvider>(store),
                          AttributionSystem, storeService_);
}

// Prepares the remote offers from the shop's own list, initializes the shop, registers the
// purchase listeners and makes the unlocker last, since it reads the offer index map of the remote
// system.
void MonetizationFeature::WireShop(
    const Commons::SystemParameterDictionary& args,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> livesSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider) {
    auto remote = std::dynamic_pointer_cast<ShopRemoteSystemParameters>(
        args.At(GameSystemArgs::ShopRemoteSystemParameters));
    // A record that is null or of another type is replaced by a default one, so the remote offers
    // still work and the unlocker below always has bundle data to read.
    if (!remote)
        remote = std::make_shared<ShopRemoteSystemParameters>();
    auto shopSettings = std::make_shared<Commons::ShopSystem::ShopSystemParameters>();
    // The offers go into a fresh list, so adding to or reordering this list leaves the shop's own
    // list as it was. The offers themselves are shared by both lists and not cloned.
    for (const auto& offer : ShopSystem->Parameters().offers)
        shopSettings->offers.push_back(offer);
    // Set before ShopRemoteSystem is built from the record, so the remote system sees the offers
    // from the start.
    remote->shopSystemParameters = shopSettings;
    ShopRemoteSystem = std::make_shared<Monetization::ShopRemoteSystem>(remote);
    // The shop gets its handlers and stored record before it is registered as a purchase listener,
    // so a delivery finds it ready to grant content.
    ShopSystem->Initialize(
        std::make_shared<ShopOfferPaymentHandler>(IAPSystem, MonetizationSystem,
                                                  MultipleCurrencySystem),
        std::make_shared<ShopOfferContentHandler>(IAPSystem, MultipleCurrencySystem,
                                                  std::move(livesSystem)),
        std::make_shared<ShopPersistenceProvider>(store), IAPSystem, MonetizationSystem,
        std::move(timerSystem));
    // The shop hears store deliveries first, then the ads, which take the banner down the
    // moment no-ads is bought.
    IAPSystem->RegisterPurchaseListener(ShopSystem);
    IAPSystem->RegisterPurchaseListener(MonetizationSystem);
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levels =
        levelIndexProvider;
    ShopOfferUnlocker = std::make_unique<Monetization::ShopOfferUnlocker>(
        shopSettings->offers, remote->bundleOffersData, ShopRemoteSystem->OfferIdToIndexMap(),
        [levels] {
            // Turns the index into a level number that starts at 1: index 0 gives level 1 and
            // index 11 gives level 12. If the provider is gone, the player counts as being on
            // level 1.
            auto provider = levels.lock();
            return provider ? provider->LevelIndex() + 1 : 1;
        });
}

// Makes sure that each store product named in an offer's costs is configured among the in-app
// purchases, so a misspelt one shows at start and not when the player tries to buy. It only reads
// both records.
void MonetizationFeature::CheckShopReferences(
    const Commons::ShopSystem::ShopSystemParameters* shop,
    const Commons::IapSystem::IAPSystemParameters* iap) {
    if (shop == nullptr)
        throw engine::JsonFieldError("[Settings] ShopSystemParameters.json: the record is not "
                                     "the shop's settings");
    // Checks the costs of one offer, with the path built by the caller, so the same code serves
    // top-level offers and those inside a bundle.
    auto check = [&](const Commons::ShopSystem::ShopOfferBase& offer, const std::string& field) {
        for (std::size_t i = 0; i < offer.costArray.size(); ++i) {
            const auto& cost = offer.costArray[i];
            // Other cost types are passed over, so whatever optionalIapType they carry is never
            // checked.
            if (cost.costType != Shop::ShopCostTypes::IAP)
                continue;
            // With no purchases record nothing counts as known, so the first cost paid through the
            // store is refused.
            const bool known = iap != nullptr &&
                               std::any_of(iap->iapProducts.begin(), iap->iapProducts.end(),
                                           [&](const auto& product) {
                                               // The match is on iapType, the game's own name for
                                               // the product, and not on productID, which the
                                               // desktop catalogue is matched by.
                                               return product.iapType == cost.optionalIapType;
                                           });
            if (!known) {
                Refuse("ShopSystemParameters",
                       field + ".costArray[" + std::to_string(i) + "].optionalIapType",
                       "names product '" + cost.optionalIapType +
                           "', which IAPSystemParameters.json does not configure");
            }
        }
    };
    for (std::size_t i = 0; i < shop->offers.size(); ++i) {
        const std::string field = "offers[" + std::to_string(i) + "]";
        check(*shop->offers[i], field);
        // A bundle has costs of its own, checked above like those of any offer, and also holds
        // further offers. A fault there gets the longer path, for example
        // offers[3].shopOffers[1].costArray[0].optionalIapType.
        if (auto* bundle =
                dynamic_cast<const Commons::ShopSystem::ShopOfferBundle*>(shop->offers[i].get())) {
            for (std::size_t j = 0; j < bundle->shopOffers.size(); ++j)
                check(*bundle->shopOffers[j], field + ".shopOffers[" + std::to_string(j) + "]");
        }
    }
}

// Sets up the ad system in a fixed order: overlay views, the controller that can veto ads, the
// rules, the ad system with its stored counters, and the forced ads last, since they are handed
// the ad system and the same veto controller.
void MonetizationFeature::WireAds(
    Commons::Monetization::AdSupportSystem* adSupport,
    const std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>&
        levelIndexProvider,
    std::string* systemLog, UI::ViewInitializerBase* viewInitializer) {
    // Gives null both for a missing initializer and for one of another type; the code below then
    // leaves out the overlay and reports every view as inactive.
    auto* ui = dynamic_cast<UI::PlovetsUiInitializer*>(viewInitializer);
    // The countdown overlay attaches first, and the house ads are drawn from the first one on.
    if (ui != nullptr && ui->GetUiMain() != nullptr) {
        ui->GetUiMain()->AttachAdViews();
    }
    // Sorbel() is asked again on each call, so a view system that appears later is still noticed.
    // The lambda keeps the raw ui pointer, so the initializer must outlive the rule controller's
    // use of it.
    AdRuleController->Initialize(IAPSystem, [ui](const std::string& id) {
        return ui != nullptr && ui->Sorbel() != nullptr && ui->Sorbel()->IsActive(id);
    });
    auto now = [] { return engine::Time::time(); };
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levels =
        levelIndexProvider;
    // The rules are handed over before MonetizationSystem->Initialize, and WireRewardedVideos
    // later picks its own two from the ad system's rule list by position.
    MonetizationSystem->SetAdRules(
        ForcedAdController->BuildRules({now,
                                        [levels] {
                                            // The same rule as in WireShop: the index plus 1, or
                                            // level 1 when the provider is gone.
                                            auto provider = levels.lock();
                                            return provider ? provider->LevelIndex() + 1 : 1;
                                        }},
                                       [videos = std::weak_ptr(RVSystem)] {
                                           // A weak pointer again, so the forced-ad rules do not
                                           // keep the rewarded videos alive; once that system is
                                           // gone the answer is that no uses are left.
                                           auto system = videos.lock();
                                           return system && system->SkipLevelUsesLeft();
                                       }));
    // The feature's own store, not the process-wide one; a record the counters cannot use is
    // set aside (the file is kept) and the counters start afresh.
    auto* adStore = &store;
    // The second argument is the fresh record to start from. The id comes from the ad system's
    // parameters, so changing it there would make the counters look under another key.
    auto record = adStore->GetCheckedData<Commons::Monetization::MonetizationPersistence>(
        MonetizationSystem->Parameters().MonetizationPersistenceId,
        std::make_shared<Commons::Monetization::MonetizationPersistence>());
    // Attribution, its support system and the ad support go in as raw pointers. The feature's
    // members own the first two, so those members must not be reset while ads are in use.
    MonetizationSystem->Initialize(AttributionSystem.get(), attributionSupport_.get(), adSupport,
                                   AdRuleController, record);
    // Gets the same rule controller, store and clock as the steps above, so forced ads and their
    // rules measure the same game seconds.
    ForcedAdController->Setup(
        MonetizationSystem.get(), systemLog, AdRuleController, adStore, now, [] {
            // Tells whether the player is pressing right now; any one of the three mouse buttons
            // being held is enough.
            return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
                   engine::Input::GetMouseButton(2);
        });
}

// Connects the rewarded videos to analytics, to the ad rules, to real time and to the level
// events. Call it after WireAds, or the rule list and the shared checker may not be in place yet.
void MonetizationFeature::WireRewardedVideos(
    const MonetizationAnalyticsPack& analyticsPack,
    std::shared_ptr<const Commons::Support::IRealTimeProvider> realtimeProvider) {
    namespace Rules = Commons::Monetization::Data::Rules;
    if (auto tracker = analyticsPack.rvSystemAnalytics) {
        RVSystem->IntroduceAnalytics(std::make_shared<RVSystemAnalyticsForwarder>(tracker));
    }
    // The rule list stands by placement / 1000: 2000 is the skip-level rule, 3000 the gold
    // offer's; the shared checker is the forced ads' own.
    const auto& rules = MonetizationSystem->Parameters().ruleSettings.adRules;
    // Refers to the local rules reference, so it may be used only inside this method; what it
    // returns is a weak pointer that can be kept.
    auto ruleAt = [&rules](Commons::Monetization::AttributionAdPlacementType placement) {
        // Whole-number division: 2000 and 2999 both give index 2. An index past the end of the
        // list gives an empty weak pointer, which the check below turns into a refusal.
        const auto index = static_cast<std::size_t>(static_cast<int>(placement) / 1000);
        return index < rules.size() ? std::weak_ptr<Rules::AdRuleBase>(rules[index])
                                    : std::weak_ptr<Rules::AdRuleBase>();
    };
    using Placement = Commons::Monetization::AttributionAdPlacementType;
    // The returned check holds its own copy of the weak pointer, so it stays valid after this
    // method ends. A rule that is missing or gone means the video is not offered.
    auto allows = [](std::weak_ptr<Rules::AdRuleBase> weak) {
        return [weak] {
            auto rule = weak.lock();
            return rule && rule->CanIShowTheAd();
        };
    };
    // The third entry restarts the cooldown shared with the forced ads. With a 90 second level
    // cooldown, a reset at second 100 inside a level puts the next forced ad at 190 at the
    // earliest; it also ends the checker's first-ad state.
    RVSystem->SetRules({allows(ruleAt(Placement::SkipLevelRewarded)),
                        allows(ruleAt(Placement::GoldOfferRewarded)),
                        [shared = std::weak_ptr(ForcedAdController->Shared())] {
                            if (auto checker = shared.lock()) {
                                checker->ResetRule();
                            }
                        }});
    RVSystem->SetSkipLevelWatched([] { CoreGameplay::GameplayEvents::TriggerSkipLevelRVWatched(); });
    // The provider is optional; without it this step is left out and the rest of the wiring goes
    // on.
    if (realtimeProvider) {
        RVSystem->SetRealTimeProvider(std::move(realtimeProvider), store);
    }
    // The level events are global and can outlast this feature's systems, so their handlers hold
    // the rewarded videos weakly and do nothing once they are gone.
    std::weak_ptr<Commons::Monetization::RVSystem> videos = RVSystem;
    // The subscription is kept in a member, since a local one would end with this method; the same
    // goes for levelResulted_ below.
    levelStarted_ = CoreGameplay::GameplayEvents::OnLevelStarted.SubscribeScoped(
        [videos](const CoreGameplay::LevelParameters&) {
            if (auto system = videos.lock()) {
                system->LevelStarted();
            }
        });
    levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
        [videos](const CoreGameplay::LevelParameters&, const CoreGameplay::LevelResultParameters&) {
            if (auto system = videos.lock()) {
                system->LevelResulted();
            }
        });
}

// Call only after Initialize has finished, because the rewarded videos and the forced ads are used
// without a null check. Purchases go first, so both later steps see what they changed in this
// frame.
void MonetizationFeature::UpdateFrame(float deltaTime) {
    if (IAPSystem) {
        IAPSystem->UpdateFrame();
    }
    RVSystem->Update(deltaTime);
    ForcedAdController->Update(deltaTime);
}

void MonetizationFeature::MetaSceneLoaded() {
    // The bookstore scene may load before Initialize has made the controller; the call then does
    // nothing.
    if (ForcedAdController) {
        ForcedAdController->EnteredMetaScene();
    }
}

// Answers only whether the wallet covers the task's cost; nothing is spent here, so the caller has
// to take the payment itself.
bool MonetizationFeature::TryBuy(const Metagame::Task& task) const {
    // The wallet call needs a place to write the shortfall, which is not passed on. Without a
    // wallet the && stops early and the answer is false.
    int missing = 0;
    return MultipleCurrencySystem != nullptr &&
           MultipleCurrencySystem->CanAffordCurrencyAmount(task.RequiredCurrency().currencyId,
                                                           task.Cost(), missing);
}

}  // namespace korvel::Plovets::Monetization
