// The game's side of the shop: each price kind paid, each offer kind granted, the offers read
// by their type tags from the shipped settings, the remote pack sizes and the bundle unlocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commons/shopsystem/ShopOfferBundle.h"
#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "engine/core/Application.h"
#include "engine/core/LogType.h"
#include "engine/serialization/JsonFieldError.h"
#include "game/Infrastructure/GameRemoteTargets.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/Monetization/Shop/Offers/CoinsShopOffer.h"
#include "game/Monetization/Shop/Offers/InfiniteLivesShopOffer.h"
#include "game/Monetization/Shop/Offers/NoAdsShopOffer.h"
#include "game/Monetization/Shop/ShopOfferContentHandler.h"
#include "game/Monetization/Shop/ShopOfferDisplayText.h"
#include "game/Monetization/Shop/ShopOfferPaymentHandler.h"
#include "game/Monetization/Shop/ShopOfferReader.h"
#include "game/Monetization/Shop/ShopOfferUnlocker.h"
#include "game/Monetization/Shop/ShopRemoteSystem.h"
#include "tests/game/support/RecordingLives.h"
#include "tests/commons/shopsystem/ShopRig.h"

namespace korvel::Plovets::Monetization {
namespace {

namespace ShopSystem = korvel::Commons::ShopSystem;
using Shop::ShopOfferReader;

// Wallet held in memory. An id that was never touched reads as 0, and the const lookup adds no
// entry for it.
class Wallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    int AddCurrency(const std::string& id, int amount, bool save) override {
        saves += save ? 1 : 0;
        return balances[id] += amount;
    }
    // Nothing stops a balance from going below zero here, so a payment that skips the
    // affordability check shows up as a negative balance in the tests.
    int RemoveCurrency(const std::string& id, int amount, bool save) override {
        return AddCurrency(id, -amount, save);
    }
    int GetCurrencyBalance(const std::string& id) const override {
        const auto found = balances.find(id);
        return found == balances.end() ? 0 : found->second;
    }
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        // With 49 held and a cost of 50, `missing` is 1 and the answer is no. With 60 held the
        // difference is -10, which is raised to 0, and the answer is yes.
        missing = std::max(0, cost - GetCurrencyBalance(id));
        return missing == 0;
    }
    std::map<std::string, int> balances;
    int saves = 0;
};

// Store that replies within the call itself, so a purchase is finished when Buy returns. Setting
// `succeed` to false plays a failed payment, and `asked` keeps the product keys in order, failed
// ones included.
class Store final : public korvel::Commons::IapSystem::IIAPSystem {
public:
    void TryToPurchaseProduct(const std::string& key, std::function<void(bool)> done) override {
        asked.push_back(key);
        done(succeed);
    }
    // Only an unlock that asks to be saved is counted, so a count of 1 proves both that no-ads was
    // granted once and that it was to be kept.
    void UnlockNoAds(bool save) override { noAds += save ? 1 : 0; }
    bool IsNoAdsEnabled() const override { return noAds > 0; }
    bool succeed = true;
    int noAds = 0;
    std::vector<std::string> asked;
};

// Ad system that replies at once with `watched` and notes which placement was asked for. The calls
// about persistent ads and the break timer do nothing, as the shop tests do not look at them.
class Videos final : public korvel::Commons::Monetization::IMonetizationSystem {
public:
    void MarkAdOpportunity(korvel::Commons::Monetization::AttributionAdPlacementType placement,
                           std::function<void(bool)> done) override {
        placements.push_back(static_cast<int>(placement));
        done(watched);
    }
    void MarkPersistentDisplayAdDisplayState(korvel::Commons::Monetization::AttributionAdPlacementType,
                                             bool) override {}
    void MarkPersistentAdShouldHide(korvel::Commons::Monetization::AttributionAdPlacementType) override {}
    bool IsPlacementAvailable(korvel::Commons::Monetization::AttributionAdPlacementType) override {
        return true;
    }
    void StartCommercialBreakTimer() override {}
    void StopCommercialBreakTimer() override {}
    bool watched = true;
    std::vector<int> placements;
};

using Lives = game_test::RecordingLives;

std::shared_ptr<ShopSystem::ShopSystemParameters> Shipped() {
    return ShopOfferReader::ReadFile(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) /
                                     "Settings" / ShopOfferReader::SettingsFile);
}

// The shipped offers in a running shop over the game's handlers.
struct GameShop {
    // The lambda given to the rig holds `this`, so a GameShop must stay where it was built and not
    // be copied or moved. The members below have their initial values before this body runs, so
    // the handlers receive live doubles.
    GameShop() {
        // Keeps the parameters as well as handing out their offers, so a test can reach the very
        // offer objects the shop sells. `parameters` is null until Launch calls this.
        rig.make = [this] {
            parameters = Shipped();
            return parameters->offers;
        };
        // Payment and contents work on the same store and wallet, so a balance read after a
        // purchase is the price and the goods together.
        rig.gamePayment = std::make_shared<ShopOfferPaymentHandler>(store, videos, wallet);
        rig.gameContents = std::make_shared<ShopOfferContentHandler>(store, wallet, lives);
        rig.iap = store;
        rig.videos = videos;
        rig.Launch();
    }
    // Gives the shop's reply as text: "ok: " and the message on success, the bare message on
    // failure. A success without a message is therefore "ok: ".
    std::string Buy(const std::string& id) { return rig.Buy(id); }

    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Videos> videos = std::make_shared<Videos>();
    std::shared_ptr<Lives> lives = std::make_shared<Lives>();
    std::shared_ptr<ShopSystem::ShopSystemParameters> parameters;
    ShopSystem::test::ShopRig rig;
};

// Buys one offer per row in a fresh shop and compares the reply and both balances. The second part
// checks which service was asked: the store for a real-money price, the ad system for a video.
TEST(ShopPaymentTest, EachPriceKindTakesItsPrice) {
    const struct {
        const char* offer;
        std::function<void(GameShop&)> arrange;
        std::string answer;
        // Balances expected after the attempt. Lives cost 900 coins, so 1000 leaves 100, while 899
        // is one short and stays untouched; the hammer costs 50 gems, so 60 leaves 10.
        int coins, gems;
    } cases[] = {
        {"coins_small", [](GameShop&) {}, "ok: Payment Successful", 1000, 0},
        {"coins_small", [](GameShop& s) { s.store->succeed = false; }, "Payment Failed", 0, 0},
        {"skip_it_video", [](GameShop&) {}, "ok: Reward Received", 0, 0},
        {"skip_it_video", [](GameShop& s) { s.videos->watched = false; }, "Reward Canceled", 0, 0},
        {"golden_hammer", [](GameShop& s) { s.wallet->balances["gem"] = 49; }, "Insufficient Gems", 0, 49},
        {"golden_hammer", [](GameShop& s) { s.wallet->balances["gem"] = 60; }, "ok: ", 0, 10},
        {"lives_30", [](GameShop& s) { s.wallet->balances["coin"] = 899; }, "Insufficient Coins", 899, 0},
        {"lives_30", [](GameShop& s) { s.wallet->balances["coin"] = 1000; }, "ok: ", 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + " " + c.answer);
        // A new shop for each row starts with an empty wallet and with doubles that succeed;
        // `arrange` then changes only what the row is about.
        GameShop shop;
        c.arrange(shop);
        EXPECT_EQ(shop.Buy(c.offer), c.answer);
        EXPECT_EQ(shop.wallet->GetCurrencyBalance("coin"), c.coins);
        EXPECT_EQ(shop.wallet->GetCurrencyBalance("gem"), c.gems);
    }
    // One purchase of each kind in a single shop: each list must hold exactly one entry, so
    // neither service was asked to settle the other's offer.
    GameShop shop;
    shop.Buy("coins_small");
    shop.Buy("skip_it_video");
    EXPECT_EQ(shop.store->asked, std::vector<std::string>{"coins_small"});
    EXPECT_EQ(shop.videos->placements, std::vector<int>{-1}) << "the generic rewarded placement";
}

TEST(ShopPaymentTest, AFreeOfferAndAnUnknownPriceKind) {
    auto offer = std::make_shared<Shop::CoinsShopOffer>();
    offer->costArray = {{"Free", 0, ""}};
    std::vector<std::shared_ptr<ShopSystem::ShopOfferBase>> offers{offer};
    ShopSystem::test::ShopRig rig;
    rig.make = [&] { return offers; };
    rig.Launch();
    // Built without a store, ad system or wallet: a free offer has to be settled without touching
    // any of them.
    ShopOfferPaymentHandler handler(nullptr, nullptr, nullptr);
    std::optional<std::pair<bool, std::string>> answer;
    // The reply must come before HandlePayment returns, since it is compared on the next line with
    // no wait.
    handler.HandlePayment(offer, [&](bool ok, const std::string& m) { answer = {ok, m}; });
    EXPECT_EQ(answer, (std::pair<bool, std::string>{true, ""}));
    // The same offer now carries a price kind the handler does not know. That has to throw, as a
    // plain failed reply would look like a player who could not pay.
    offer->costArray = {{"Diamond", 5, ""}};
    EXPECT_THROW(handler.HandlePayment(offer, [](bool, const std::string&) {}), std::invalid_argument);
}

TEST(ShopContentTest, EachOfferKindGrantsItsContents) {
    GameShop shop;
    // Enough for the four booster packs, which cost 300, 250, 350 and 300 coins, 1200 together.
    shop.wallet->balances["coin"] = 2000;
    for (const char* id : {"coins_small", "hammers_pack", "letter_indicators_pack",
                           "block_placers_pack", "freeze_times_pack", "skip_it_video"})
        shop.Buy(id);
    // Exactly the price of the golden hammer, so the 0 gems expected below also show that a
    // balance equal to the price is enough.
    shop.wallet->balances["gem"] = 50;
    shop.Buy("golden_hammer");
    // Added for the lives pack, which costs the same 900, so it cancels out and does not appear in
    // the expected coins.
    shop.wallet->balances["coin"] += 900;
    shop.Buy("lives_30");
    // Coins: 2000 at the start, plus 1000 from the coin pack, minus 1200 for the boosters, is
    // 1800. The video and gem offers take no coins.
    const std::map<std::string, int> expected{
        {"coin", 2000 + 1000 - 300 - 250 - 350 - 300}, {"gem", 0}, {"hammer", 3},
        {"letterindicatorbooster", 3},          {"blockplacerbooster", 3},
        {"freezetimebooster", 3},               {"rvskip", 1},   {"goldenhammer", 1}};
    for (const auto& [currency, amount] : expected)
        EXPECT_EQ(shop.wallet->GetCurrencyBalance(currency), amount) << currency;
    EXPECT_EQ(shop.lives->infiniteSeconds, 1800) << "30 minutes";
    // Still 0 after all the other kinds, so the 1 that follows comes from the no-ads offer alone.
    EXPECT_EQ(shop.store->noAds, 0);
    shop.Buy("noads");
    EXPECT_EQ(shop.store->noAds, 1);
}

TEST(ShopContentTest, ABundleGrantsEachOfferFromOnePayment) {
    GameShop shop;
    auto bundle = shop.rig.shop->GetShopOfferWithId("starter_bundle");
    // A locked bundle is refused before any payment: the list of asked keys checked further down
    // holds only the later, successful purchase.
    EXPECT_EQ(shop.Buy("starter_bundle"), "Error: Offer Can Not Be Purchased") << "locked at first";
    ASSERT_TRUE(bundle->TryUnlockOffer(true));
    EXPECT_EQ(shop.Buy("starter_bundle"), "ok: Payment Successful");
    // The store is asked for the bundle's own product only. Its parts are granted without being
    // paid for one by one.
    EXPECT_EQ(shop.store->asked, std::vector<std::string>{"starter_bundle"});
    EXPECT_EQ(shop.wallet->GetCurrencyBalance("coin"), 2000);
    EXPECT_EQ(shop.store->noAds, 1);
}

TEST(ShopContentTest, AnUnknownOfferTypeIsRefused) {
    // With no services behind it, the handler must turn an unknown offer type away by its type
    // alone, before it reaches for any of them.
    ShopOfferContentHandler handler(nullptr, nullptr, nullptr);
    ShopSystem::test::TestOffer offer;
    EXPECT_THROW(handler.ReceiveOfferContents(offer, false), std::invalid_argument);
    // Zero minutes of infinite lives is accepted and grants nothing. The handler has no lives
    // object here, so the amount has to be checked before that object is used.
    Shop::InfiniteLivesShopOffer none;
    none.itemAmount = 0;
    EXPECT_NO_THROW(handler.ReceiveOfferContents(none, false));
}

TEST(ShopOfferReaderTest, ShippedOffersAreReadAsTheirKinds) {
    auto parameters = Shipped();
    std::map<std::string, std::string> kinds;
    // The lookups below use `operator[]`, which gives an empty string for an absent id, so an
    // offer missing from the settings fails the comparison.
    for (const auto& offer : parameters->offers)
        kinds[offer->Id()] = offer->OfferType();
    EXPECT_EQ(kinds["coins_small"], "Coin");
    EXPECT_EQ(kinds["golden_hammer"], "Golden_Hammer");
    EXPECT_EQ(kinds["lives_30"], "Infinite_Lives");
    EXPECT_EQ(kinds["starter_bundle"], "Bundle");
    std::shared_ptr<ShopSystem::ShopOfferBase> starter;
    for (const auto& offer : parameters->offers) {
        if (offer->Id() == "starter_bundle")
            starter = offer;
    }
    // The type tag must have produced the matching class and not just a label. If no starter
    // bundle was found, the cast of null stays null and the next check stops the test.
    auto* bundle = dynamic_cast<ShopSystem::ShopOfferBundle*>(starter.get());
    ASSERT_NE(bundle, nullptr);
    // Stops the test on a wrong size, because the next line reads the second part by index.
    ASSERT_EQ(bundle->shopOffers.size(), 2u);
    EXPECT_EQ(bundle->shopOffers[1]->OfferType(), "NoAds");
}

TEST(ShopOfferReaderTest, BadOffersNameTheFileAndTheField) {
    // Each row is a settings text with one mistake and the words its error must contain. Fields
    // are named by their full path with indexes, down to a part inside a bundle.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"offers":[{"type":"Coin","id":"a","costArray":[{"costType":"Diamond"}]}]})",
         "field 'offers[0].costArray[0].costType' names an unknown price kind 'Diamond'"},
        {R"({"offers":[{"type":"Gold_Crown","id":"a"}]})",
         "field 'offers[0].type' names an unknown offer type 'Gold_Crown'"},
        {R"({"offers":[{"id":"a"}]})", "field 'offers[0].type'"},
        {R"({"offers":[{"type":"Coin","id":"a","costArray":[{"costType":"IAP"}]}]})",
         "field 'offers[0].costArray[0].optionalIapType' is empty"},
        {R"({"offers":[{"type":"Coin","id":"a","costArray":[{"costType":"Coin","optionalCostAmount":-5}]}]})",
         "field 'offers[0].costArray[0].optionalCostAmount' must be 0 or more"},
        {R"({"offers":[{"type":"Bundle","id":"b","shopOffers":[{"type":"Bundle","id":"c","shopOffers":[]}]}]})",
         "field 'offers[0].shopOffers[0].type' cannot be a bundle inside a bundle"},
        {R"({"offers":[{"type":"Coin","id":"a","colour":"red"}]})", "unknown field 'colour'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Reading without an exception reaches the failure below. Only JsonFieldError is caught,
        // so an exception of another type fails the test too.
        try {
            (void)ShopOfferReader::FromJson(nlohmann::json::parse(c.json), "ShopSystemParameters.json");
            ADD_FAILURE() << "taken";
        } catch (const engine::JsonFieldError& error) {
            EXPECT_NE(std::string(error.what()).find("ShopSystemParameters.json"), std::string::npos);
            // Looks for a part of the message, so the words around the field may change without
            // breaking the test.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
    // A gem price is a known kind.
    auto gem = ShopOfferReader::FromJson(
        nlohmann::json::parse(
            R"({"offers":[{"type":"Golden_Hammer","id":"g","costArray":[{"costType":"Gem","optionalCostAmount":50}]}]})"),
        "ShopSystemParameters.json");
    EXPECT_EQ(gem->offers[0]->Cost().costType, "Gem");
}

TEST(ShopRemoteSystemTest, RemotePackSizesReplaceTheAssetAmounts) {
    auto remote = std::make_shared<ShopRemoteSystemParameters>();
    remote->shopSystemParameters = Shipped();
    // One real pack and one id that no offer has: the unknown id must be passed over and not stop
    // the shop from being set up.
    remote->coinOffersData.data = {{"coins_small", 1200}, {"no_such_pack", 9}};
    remote->infiniteLivesOffersData.data = {{"lives_30", 45}};
    // The constructor does the work: it writes the remote amounts into the offer objects
    // themselves, which is why they are read back through `offers` below.
    ShopRemoteSystem system(remote);
    const auto& offers = remote->shopSystemParameters->offers;
    EXPECT_EQ(offers[system.OfferIdToIndexMap().at("coins_small")]->ItemAmount(), 1200);
    // This pack is not in the remote list, so it keeps the amount from the settings.
    EXPECT_EQ(offers[system.OfferIdToIndexMap().at("coins_medium")]->ItemAmount(), 3000);
    EXPECT_EQ(offers[system.OfferIdToIndexMap().at("lives_30")]->ItemAmount(), 45);

    // Adds an offer whose id is already there. The map holds one index per id, so a repeated id
    // would be ambiguous and the constructor refuses it.
    remote->shopSystemParameters->offers.push_back(offers[0]);
    EXPECT_THROW(ShopRemoteSystem{remote}, std::invalid_argument);
}

TEST(ShopRemoteSystemTest, PackListsArriveAsJsonUnderTheirRemoteKeys) {
    using namespace korvel::Commons::RemoteConfig;
    auto service = std::make_shared<RemoteConfigService>(nullptr);
    // The merge accepts the text although the hammer value is of the wrong kind. That value is
    // turned down only when the record is registered.
    ASSERT_TRUE(service->Merge(
        R"({"IAP.Shop.CoinPacks": {"data": [{"id": "coins_small", "amount": 1200}]},
            "IAP.Shop.BundlePacks": {"data": [{"id": "starter_bundle", "unlockLevel": 12}]},
            "IAP.Shop.HammerPacks": "not a list"})",
        "test"));
    RemoteConfFactory factory{service};
    korvel::Commons::SystemParameterDictionary args;
    auto system = RemoteParameterSystem::Create(std::make_shared<RemoteSystemParameters>());
    system->Initialize(factory, Infrastructure::GameRemoteTargets::Create(), args);
    auto record = std::make_shared<ShopRemoteSystemParameters>();
    // Set before the registration, so there is a shipped value for the refused one to leave in
    // place.
    record->hammerOffersData.data = {{"hammers_pack", 3}};
    // Applies the remote values to the record within this call; the lists are read right after it.
    system->RegisterParameterObjectForRemoteValueUpdate(record, "", true);
    ASSERT_EQ(record->coinOffersData.data.size(), 1u);
    EXPECT_EQ(record->coinOffersData.data[0].amount, 1200);
    ASSERT_EQ(record->bundleOffersData.data.size(), 1u);
    EXPECT_EQ(record->bundleOffersData.data[0].unlockLevel, 12);
    ASSERT_EQ(record->hammerOffersData.data.size(), 1u) << "a refused value keeps the shipped one";
    EXPECT_EQ(record->hammerOffersData.data[0].amount, 3);

    record->shopSystemParameters = Shipped();
    // Must come before the launch below, because it puts the remote amount of 1200 into the offers
    // that the shop is about to sell.
    ShopRemoteSystem remote(record);
    GameShop shop;
    // The coin pack sells what the remote value says, not its asset's 1000.
    shop.rig.make = [&] { return record->shopSystemParameters->offers; };
    // GameShop has already launched over its own offers; launching again makes the shop take the
    // ones `make` now returns.
    shop.rig.Launch();
    EXPECT_EQ(shop.Buy("coins_small"), "ok: Payment Successful");
    EXPECT_EQ(shop.wallet->GetCurrencyBalance("coin"), 1200);
}

// Remote pack lists pass the checks the shipped file passes: a pack of nothing or of a debt
// is refused naming its key, and the shipped packs stay.
TEST(ShopRemoteSystemTest, PackListsTheShippedFileWouldRefuseKeepTheShippedPacks) {
    using namespace korvel::Commons::RemoteConfig;
    // Each row holds a remote key, a value with one bad field, and the words the log must give for
    // it. Amounts must be above 0, while an unlock level may be 0.
    const struct {
        const char* key;
        const char* value;
        const char* problem;
    } cases[] = {
        {"IAP.Shop.CoinPacks", R"({"data": [{"id": "coins_small", "amount": -1000}]})",
         "field 'data[0].amount' must be more than 0, not -1000"},
        {"IAP.Shop.CoinPacks", R"({"data": [{"id": "coins_small", "amount": 0}]})",
         "field 'data[0].amount' must be more than 0, not 0"},
        {"IAP.Shop.CoinPacks", R"({"data": [{"id": "", "amount": 500}]})",
         "field 'data[0].id' is empty"},
        {"IAP.Shop.InfiniteLivesPacks", R"({"data": [{"id": "lives_30", "amount": -30}]})",
         "field 'data[0].amount' must be more than 0, not -30"},
        {"IAP.Shop.BundlePacks", R"({"data": [{"id": "starter_bundle", "unlockLevel": -1}]})",
         "field 'data[0].unlockLevel' must be 0 or more, not -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto service = std::make_shared<RemoteConfigService>(nullptr);
        // Wraps the row into one JSON object, such as {"IAP.Shop.CoinPacks": {"data": [...]}}. The
        // merge still succeeds, as the bad field is found only at registration.
        ASSERT_TRUE(service->Merge("{\"" + std::string(c.key) + "\": " + c.value + "}", "test"));
        RemoteConfFactory factory{service};
        korvel::Commons::SystemParameterDictionary args;
        auto system = RemoteParameterSystem::Create(std::make_shared<RemoteSystemParameters>());
        system->Initialize(factory, Infrastructure::GameRemoteTargets::Create(), args);
        auto record = std::make_shared<ShopRemoteSystemParameters>();
        // All three lists are filled in every row, so the checks below also show that a refusal in
        // one list leaves the others alone.
        record->coinOffersData.data = {{"coins_small", 1000}};
        record->infiniteLivesOffersData.data = {{"lives_30", 30}};
        record->bundleOffersData.data = {{"starter_bundle", 5}};
        std::vector<std::string> errors;
        {
            // The subscription ends with this block, so only errors logged during the registration
            // are collected and the callback never outlives its use of `errors`.
            auto listen = engine::Application::logMessageReceived.SubscribeScoped(
                [&](const std::string& message, const std::string&, engine::LogType type) {
                    if (type == engine::LogType::Error)
                        errors.push_back(message);
                });
            system->RegisterParameterObjectForRemoteValueUpdate(record, "", true);
        }
        EXPECT_EQ(record->coinOffersData.data[0].amount, 1000);
        EXPECT_EQ(record->coinOffersData.data[0].id, "coins_small");
        EXPECT_EQ(record->infiniteLivesOffersData.data[0].amount, 30);
        EXPECT_EQ(record->bundleOffersData.data[0].unlockLevel, 5);
        // One bad field gives exactly one error. The test stops here otherwise, as the next lines
        // read `errors[0]`.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("remote key \"" + std::string(c.key) + "\""), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("shipped value kept"), std::string::npos) << errors[0];
    }
}

// Whatever the settings or remote values did to an offer, the shop does not take money for
// nothing: an offer, or a bundle's part, of no positive amount is not sold.
TEST(ShopContentTest, AnOfferOfNoPositiveAmountIsNotSold) {
    for (const char* id : {"coins_small", "starter_bundle"}) {
        for (int amount : {0, -1000}) {
            SCOPED_TRACE(std::string(id) + " " + std::to_string(amount));
            GameShop shop;
            auto offer = shop.rig.shop->GetShopOfferWithId(id);
            ASSERT_NE(offer, nullptr);
            // For a bundle the amount is changed on a part, not on the bundle. The no-ads part
            // stays as it was, so one bad part is enough to keep the whole bundle from being sold.
            if (auto* bundle = dynamic_cast<ShopSystem::ShopOfferBundle*>(offer.get())) {
                // Unlocked first because a locked bundle gets the same reply, and the test would
                // then pass without the amount ever being looked at.
                ASSERT_TRUE(bundle->TryUnlockOffer(true));
                bundle->shopOffers[0]->itemAmount = amount;
            } else {
                offer->itemAmount = amount;
            }
            EXPECT_EQ(shop.Buy(id), "Error: Offer Can Not Be Purchased");
            EXPECT_TRUE(shop.store->asked.empty()) << "no payment is asked for";
            EXPECT_EQ(shop.wallet->GetCurrencyBalance("coin"), 0);
        }
    }
}

TEST(ShopOfferUnlockerTest, ABundleUnlocksWithTheWonLevelThatReachesItsLevel) {
    GameShop shop;
    int levelNumber = 11;
    BundleOfferRemoteDataContainer bundles;
    // Besides the bundle at level 12, the list names an offer that is not a bundle and an id with
    // no offer. The unlocker has to live with both.
    bundles.data = {{"starter_bundle", 12}, {"coins_small", 1}, {"missing", 1}};
    std::map<std::string, std::size_t> index;
    // Built from the same list the shop sells from, so the unlocker changes the offers that the
    // shop itself holds.
    for (std::size_t i = 0; i < shop.parameters->offers.size(); ++i)
        index[shop.parameters->offers[i]->Id()] = i;
    // The level is read through the callback when a result arrives, so changing `levelNumber`
    // below reaches the unlocker without building it again.
    ShopOfferUnlocker unlocker(shop.parameters->offers, bundles, index, [&] { return levelNumber; });
    auto bundle = shop.rig.shop->GetShopOfferWithId("starter_bundle");
    EXPECT_FALSE(bundle->IsUnlocked());
    // The first value of the result tells whether the level was won. Here it is lost, and level 11
    // is also short of the 12 the bundle needs.
    CoreGameplay::GameplayEvents::OnLevelResulted.Raise({}, {false, 0.0f});
    levelNumber = 12;
    CoreGameplay::GameplayEvents::OnLevelResulted.Raise({}, {false, 0.0f});
    EXPECT_FALSE(bundle->IsUnlocked()) << "a lost level unlocks nothing";
    // Won at level 12, which equals the bundle's level: reaching the level is enough, it need not
    // be passed.
    CoreGameplay::GameplayEvents::OnLevelResulted.Raise({}, {true, 0.0f});
    EXPECT_TRUE(bundle->IsUnlocked());
    // The unlock must also be in what the rig saved, not only in the live offer, or it would be
    // gone after a restart.
    bool saved = false;
    for (const auto& record : shop.rig.saved.OfferPersistences)
        saved = saved || (record.Id == "starter_bundle" && record.IsUnlocked);
    EXPECT_TRUE(saved);
}

TEST(ShopOfferDisplayTextTest, EveryShippedPriceKindDisplaysGemsIncluded) {
    // Stands in for the store's price lookup and puts the key into the text, so "$noads" below
    // proves that the offer's product key was the one looked up.
    auto iapPrice = [](const std::string& key) { return "$" + key; };
    const auto shipped = Shipped();
    // Runs over whatever the settings hold, so a price kind added there without a display for it
    // fails here with the offer's id.
    for (const auto& offer : shipped->offers) {
        SCOPED_TRACE(offer->Id());
        EXPECT_NO_THROW((void)Shop::ShopOfferDisplayText::Price(offer->Cost(), iapPrice));
    }
    // Each row gives a price and the expected kind, text and icon. A video has an icon but no
    // text, real money has text but no icon, and a free offer has neither.
    const struct {
        ShopSystem::ShopOfferCost cost;
        Shop::ShopPriceDisplay shown;
    } cases[] = {
        {{"Free", 1, ""}, {"Free", "", ""}},
        {{"RV", 1, ""}, {"RV", "", "video"}},
        {{"IAP", 1, "noads"}, {"IAP", "$noads", ""}},
        {{"Coin", 300, ""}, {"Coin", "300", "coin"}},
        {{"Gem", 50, ""}, {"Gem", "50", "gem"}},
    };
    for (const auto& c : cases) {
        const auto shown = Shop::ShopOfferDisplayText::Price(c.cost, iapPrice);
        EXPECT_EQ(shown.kind, c.shown.kind);
        EXPECT_EQ(shown.text, c.shown.text) << c.cost.costType;
        EXPECT_EQ(shown.icon, c.shown.icon) << c.cost.costType;
    }
    EXPECT_THROW((void)Shop::ShopOfferDisplayText::Price({"Diamond", 1, ""}, iapPrice),
                 std::invalid_argument);
}

TEST(ShopOfferDisplayTextTest, AmountsAndResetCountdowns) {
    Shop::InfiniteLivesShopOffer lives;
    // The amount is in minutes and is shown as hours and minutes: 90 becomes "01:30".
    lives.itemAmount = 90;
    Shop::CoinsShopOffer coins;
    coins.itemAmount = 1000;
    Shop::NoAdsShopOffer noAds;
    auto parameters = Shipped();
    // Stays empty if the settings have no hammers pack, and the comparison with "x3" then fails.
    std::string hammers;
    for (const auto& offer : parameters->offers) {
        if (offer->Id() == "hammers_pack")
            hammers = Shop::ShopOfferDisplayText::Amount(*offer);
    }
    EXPECT_EQ(Shop::ShopOfferDisplayText::Amount(lives), "01:30");
    EXPECT_EQ(Shop::ShopOfferDisplayText::Amount(coins), "1000");
    EXPECT_EQ(hammers, "x3");
    EXPECT_EQ(Shop::ShopOfferDisplayText::Amount(noAds), "");
    // From one day up, only days and hours are shown: 86400 seconds are 1 day, 18000 are 5 hours,
    // and the last 59 seconds are dropped.
    EXPECT_EQ(Shop::ShopOfferDisplayText::ResetCountdown(86400 + 5 * 3600 + 59), "Reset: 1d 5h");
    // Below a day the countdown is exact to the second: 10800 + 420 + 9 gives 3 hours, 7 minutes
    // and 9 seconds, each padded to two digits.
    EXPECT_EQ(Shop::ShopOfferDisplayText::ResetCountdown(3 * 3600 + 7 * 60 + 9), "Reset: 03:07:09");
    // With no time left there is no text at all, not a countdown of zeros.
    EXPECT_EQ(Shop::ShopOfferDisplayText::ResetCountdown(0), "");
}

}  // namespace
}  // namespace korvel::Plovets::Monetization
