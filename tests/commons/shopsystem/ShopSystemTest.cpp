// The shop's price ladders and their timed resets, its purchase rules, restorations and its
// saved history.
#include "commons/shopsystem/ShopSystem.h"

#include <gtest/gtest.h>

#include "commons/shopsystem/ShopOfferBundle.h"
#include "tests/commons/shopsystem/ShopRig.h"

namespace korvel::Commons::ShopSystem::test {
namespace {

using IapSystem::ProductActivationType;

// Prices are 100, 200 and 300 with a reset time of 3600 seconds. Purchases happen at 0 and 1000
// and again after a restart, and the price falls back at 1000 + 2599 + 1 = 3600. The countdown
// therefore runs from the first purchase, and neither later purchases nor a relaunch start it
// anew.
TEST(ShopSystemTest, TheLadderClimbsAndFallsBackWhenTheCountdownEndsAcrossARestart) {
    ShopRig rig;
    rig.make = [] {
        return std::vector<std::shared_ptr<ShopOfferBase>>{Offer("hammers", {100, 200, 300}, 3600)};
    };
    rig.Launch();
    EXPECT_EQ(rig.Price("hammers"), 100);
    EXPECT_EQ(rig.Buy("hammers"), "ok: ");
    EXPECT_EQ(rig.Price("hammers"), 200);
    // The timer is found by the offer id followed by "_CostTimerId", so a change to either part of
    // that name fails here.
    EXPECT_TRUE(rig.timers->IsRunning("hammers_CostTimerId"));
    rig.timers->Advance(1000);
    EXPECT_EQ(rig.Buy("hammers"), "ok: ");
    EXPECT_EQ(rig.Price("hammers"), 300);
    // A restart keeps the step and the countdown from its first start.
    rig.Launch();
    EXPECT_EQ(rig.Price("hammers"), 300);
    EXPECT_EQ(rig.Buy("hammers"), "ok: ");
    EXPECT_EQ(rig.Price("hammers"), 300) << "the top price stays";
    // Only the third purchase is listed. The 100 and 200 were paid before the second launch, and
    // the list of payments does not carry over.
    EXPECT_EQ(rig.payment->paid, (std::vector<int>{300}));
    int ended = 0;
    std::vector<int> ticks;
    // Looked up only after the relaunch, because make builds new offer objects each time it is
    // called.
    auto hammers = rig.shop->GetShopOfferWithId("hammers");
    hammers->OnCostResetTimerEnded.Subscribe([&] { ++ended; });
    hammers->OnCostResetTimerTickedASecond.Subscribe([&](int left) { ticks.push_back(left); });
    // 1000 + 2599 leaves one second of the 3600. A single Advance gives a single tick with the
    // time left, however many seconds it spans.
    rig.timers->Advance(2599);
    EXPECT_EQ(ticks, std::vector<int>{1}) << "the seconds left, for the tile's countdown";
    EXPECT_EQ(rig.Price("hammers"), 300);
    rig.timers->Advance(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rig.Price("hammers"), 100);
    // The reset clears only the count that picks the ladder step. The lifetime total keeps all
    // three purchases.
    EXPECT_EQ(rig.saved.OfferPersistences[0].PurchaseCountSinceCostResetTimerStart, 0);
    EXPECT_EQ(rig.saved.OfferPersistences[0].PurchaseCountTotal, 3);
    rig.Launch();
    EXPECT_EQ(rig.Price("hammers"), 100);
}

// Buy answers "ok: " plus the payment's message on success and the bare message on refusal. The
// offers' order in make matters, since a later check reads the saved history by index.
TEST(ShopSystemTest, PurchaseRulesAnswerWithTheirMessages) {
    ShopRig rig;
    rig.make = [] {
        auto capped = Offer("capped", {100, 200, 300}, 3600);
        // With repeats forbidden, each price can be paid once per countdown, so three prices allow
        // three purchases.
        capped->isRepeatedPurchaseAllowedBeforeCostReset = false;
        auto once = Offer("once", {50});
        once->isRepurchasable = false;
        auto locked = Offer("locked", {10});
        locked->isUnlockable = true;
        return std::vector<std::shared_ptr<ShopOfferBase>>{capped, once, locked,
                                                           Offer("flat", {70, 80})};
    };
    rig.Launch();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rig.Buy("capped"), "ok: ");
    // This refusal carries an empty message, unlike the other rules, which name their error.
    EXPECT_EQ(rig.Buy("capped"), "") << "the last price paid: nothing until the reset";
    EXPECT_EQ(rig.Buy("once"), "ok: ");
    EXPECT_EQ(rig.Buy("once"), "Error: Offer Can Not Be Purchased");
    // An unlockable offer starts locked, and a locked offer is refused with the same words as one
    // that is already owned.
    EXPECT_EQ(rig.Buy("locked"), "Error: Offer Can Not Be Purchased");
    auto locked = rig.shop->GetShopOfferWithId("locked");
    int unlocked = 0;
    locked->OnOfferUnlocked.Subscribe([&] { ++unlocked; });
    // Only the call that changes the state returns true and raises the event. The repeat does
    // neither.
    EXPECT_TRUE(locked->TryUnlockOffer(true));
    EXPECT_FALSE(locked->TryUnlockOffer(true));
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(rig.Buy("locked"), "ok: ");
    EXPECT_EQ(rig.Buy("flat"), "ok: ");
    // The second price, 80, is never reached: without a reset time a purchase does not move the
    // offer up its ladder.
    EXPECT_EQ(rig.Price("flat"), 70) << "no reset time: always the first price";
    rig.payment->succeed = false;
    EXPECT_EQ(rig.Buy("flat"), "Insufficient Coins");
    // Index 3 is "flat", the fourth offer from make. It was bought once and then failed once.
    EXPECT_EQ(rig.saved.OfferPersistences[3].PurchaseCountTotal, 1) << "a failed payment counts nothing";
    // Refused and unpaid purchases are missing from this list, so contents are granted only after
    // a successful payment.
    EXPECT_EQ(rig.contents->granted, (std::vector<std::string>{"capped", "capped", "capped", "once", "locked", "flat"}));
}

TEST(ShopSystemTest, OnePurchaseAtATime) {
    ShopRig rig;
    rig.make = [] {
        return std::vector<std::shared_ptr<ShopOfferBase>>{Offer("a", {1}), Offer("b", {2})};
    };
    rig.Launch();
    // With hold set, the payment keeps its callback in held instead of answering, which leaves the
    // processor busy between request and answer.
    rig.payment->hold = true;
    EXPECT_EQ(rig.Buy("a"), "no answer");
    EXPECT_TRUE(rig.shop->ShopOfferProcessor().IsProcessing());
    EXPECT_EQ(rig.Buy("b"), "Error: Already Processing Another Payment");
    rig.payment->held(true, "Payment Successful");
    EXPECT_EQ(rig.lateAnswer, "ok: Payment Successful") << "the first buy is answered once paid";
    EXPECT_FALSE(rig.shop->ShopOfferProcessor().IsProcessing());
    // The purchase of "b" was refused, not queued, so finishing "a" does not bring it back.
    EXPECT_EQ(rig.contents->granted, std::vector<std::string>{"a"});
}

TEST(ShopSystemTest, StoreActivationsGrantByTheirKind) {
    ShopRig rig;
    rig.make = [] {
        auto noAds = Offer("noads", {});
        // The last field is the store product that OnIAPPurchased is called with. It may belong to
        // one offer only.
        noAds->costArray = {{"IAP", 1, "noads"}};
        noAds->isRepurchasable = false;
        noAds->canBeRestored = true;
        auto coins = Offer("coins", {});
        coins->costArray = {{"IAP", 1, "coins"}};
        auto bundle = std::make_shared<ShopOfferBundle>();
        bundle->id = "bundle";
        bundle->costArray = {{"IAP", 1, "bundle"}};
        bundle->canBeRestored = true;
        // The bundle grants its inner offers itself; they have no cost and are not listed in the
        // shop on their own.
        bundle->shopOffers = {Offer("inner_coins", {}), Offer("inner_lives", {})};
        return std::vector<std::shared_ptr<ShopOfferBase>>{noAds, coins, bundle};
    };
    rig.Launch();
    auto& shop = *rig.shop;
    shop.OnIAPPurchased("coins", ProductActivationType::PurchasedThisSession);
    EXPECT_TRUE(rig.contents->granted.empty()) << "this session's purchase is the processor's";
    shop.OnIAPPurchased("coins", ProductActivationType::PurchasedOutsideOfSession);
    shop.OnIAPPurchased("coins", ProductActivationType::Restoration);  // not restorable
    // A product that no offer sells is ignored without an exception and without a grant.
    shop.OnIAPPurchased("unknown", ProductActivationType::PurchasedOutsideOfSession);
    shop.OnIAPPurchased("noads", ProductActivationType::Restoration);
    shop.OnIAPPurchased("noads", ProductActivationType::Restoration);  // already owned here
    shop.OnIAPPurchased("bundle", ProductActivationType::Restoration);
    // Of the six later activations three grant something: the purchase outside the session, the
    // first restoration of "noads" and the bundle, whose inner offers appear between its braces in
    // order.
    EXPECT_EQ(rig.contents->granted,
              (std::vector<std::string>{"coins", "noads", "bundle{", "inner_coins", "inner_lives", "}"}));
    EXPECT_EQ(rig.saved.OfferPersistences[0].PurchaseCountTotal, 1);
    EXPECT_EQ(rig.saved.OfferPersistences[1].PurchaseCountTotal, 1);
    // A kind the processor does not handle throws instead of granting the contents by default.
    EXPECT_THROW(shop.ShopOfferProcessor().ForceReceiveOfferContents(
                     shop.GetShopOfferWithId("coins"), static_cast<ProductActivationType>(7)),
                 std::invalid_argument);
}

TEST(ShopSystemTest, SavedHistoryOfARemovedOfferIsKeptAndNewOffersStartLocked) {
    ShopRig rig;
    rig.saved.OfferPersistences = {{"retired", 4, 0, true}, {"kept", 2, 0, false}};
    rig.make = [] {
        auto gated = Offer("gated", {5});
        gated->isUnlockable = true;
        return std::vector<std::shared_ptr<ShopOfferBase>>{Offer("kept", {5}), gated};
    };
    rig.Launch();
    // Two saved records plus one appended for "gated". The records of known offers stay in place,
    // and the retired one keeps its slot.
    ASSERT_EQ(rig.saved.OfferPersistences.size(), 3u);
    EXPECT_EQ(rig.saved.OfferPersistences[0].Id, "retired");
    EXPECT_EQ(rig.saved.OfferPersistences[0].PurchaseCountTotal, 4);
    // The record was saved as locked, but "kept" is not unlockable, so launching corrects the
    // flag.
    EXPECT_TRUE(rig.saved.OfferPersistences[1].IsUnlocked) << "an offer without a lock is unlocked";
    EXPECT_EQ(rig.saved.OfferPersistences[2].Id, "gated");
    EXPECT_FALSE(rig.saved.OfferPersistences[2].IsUnlocked);
    // A saved record alone does not make an offer: lookup covers only what make returned.
    EXPECT_THROW((void)rig.shop->GetShopOfferWithId("retired"), std::out_of_range);
}

TEST(ShopSystemTest, RepeatedIdsAndStoreProductsAreRefused) {
    ShopRig rig;
    rig.make = [] {
        return std::vector<std::shared_ptr<ShopOfferBase>>{Offer("same", {1}), Offer("same", {2})};
    };
    EXPECT_THROW(rig.Launch(), std::invalid_argument);
    rig.make = [] {
        auto a = Offer("a", {});
        // The offer ids differ here, so only the shared product "pack" can cause the refusal. With
        // two owners, a store activation could not be matched to one offer.
        a->costArray = {{"IAP", 1, "pack"}};
        auto b = Offer("b", {});
        b->costArray = {{"IAP", 1, "pack"}};
        return std::vector<std::shared_ptr<ShopOfferBase>>{a, b};
    };
    EXPECT_THROW(rig.Launch(), std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Commons::ShopSystem::test
