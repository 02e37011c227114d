// Purchases through the desktop store: what the player, the listeners, the analytics and the
// saved record see for each outcome, across a quit, a restore and the forced-ads switch.
#include "commons/iapsystem/IAPSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "commons/iapsystem/ApplePriceTierConverter.h"
#include "engine/serialization/JsonFieldError.h"
#include "tests/commons/iapsystem/IAPRig.h"

namespace korvel::Commons::IapSystem::test {
namespace {

using engine::DesktopPurchaseAnswer;

// One row of the table: how the store and the player behave, then what each observer must have
// seen.
struct Outcome {
    const char* name;
    DesktopPurchaseAnswer answer;
    bool decline;
    // Optional so that a callback never called differs from one called with false.
    std::optional<bool> callback;
    std::vector<std::string> heard;
    std::vector<std::string> purchased;
    std::vector<std::string> analytics;
};

class PurchaseOutcomeTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(PurchaseOutcomeTest, AnswerListenersRecordAndAnalytics) {
    const auto& outcome = GetParam();
    IAPRig rig;
    // The store receives its settings when Launch builds it, so the answers have to be chosen
    // before that.
    rig.settings.answerWithoutDialog = outcome.answer;
    rig.settings.declinePayments = outcome.decline;
    rig.Launch();
    ASSERT_TRUE(rig.system->IsInitialized());
    std::optional<bool> answer;
    int productPurchased = 0;
    rig.system->OnProductPurchased.Subscribe([&](const std::string&) { ++productPurchased; });
    rig.system->TryToPurchaseProduct("coins_small", [&](bool ok) { answer = ok; });
    // The mark is written as soon as the purchase is asked for, before any frame runs, so that a
    // quit in between leaves a trace.
    EXPECT_EQ(rig.saved.purchasePendingProducts, std::vector<std::string>{"coins_small"});
    rig.Frames(3);
    EXPECT_EQ(answer, outcome.callback);
    EXPECT_EQ(rig.listener->heard, outcome.heard);
    EXPECT_EQ(rig.saved.purchasedProducts, outcome.purchased);
    EXPECT_TRUE(rig.saved.purchasePendingProducts.empty());
    EXPECT_EQ(rig.analytics->reports, outcome.analytics);
    // The event is raised for a success only, while the analytics hear of failures too.
    EXPECT_EQ(productPurchased, outcome.callback == true ? 1 : 0);
    EXPECT_FALSE(rig.system->IsTransactionInProgress());
    EXPECT_TRUE(rig.store->PendingDeliveries().empty());
}

// Cancelling and a declined payment take different ways through the store, yet must look the same
// from outside: a false answer, no purchase, no mark left and one failed report.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseOutcomeTest,
    ::testing::Values(
        Outcome{"Bought", DesktopPurchaseAnswer::Buy, false, true, {"coins_small:0"},
                {"coins_small"}, {"coins_small 1.99 ok"}},
        Outcome{"Cancelled", DesktopPurchaseAnswer::Cancel, false, false, {}, {},
                {"coins_small 1.99 failed"}},
        Outcome{"Declined", DesktopPurchaseAnswer::Buy, true, false, {}, {},
                {"coins_small 1.99 failed"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IAPSystemTest, APurchasePaidBeforeAQuitIsDeliveredOnceAtTheNextStart) {
    IAPRig rig;
    rig.Launch();
    bool answered = false;
    rig.system->TryToPurchaseProduct("coins_small", [&](bool) { answered = true; });
    // The player confirmed, the store wrote its receipt, and the game quit before delivery.
    rig.store->Update(0.0f);
    // The store lists deliveries by its own id and the saved record by the game key. Only the
    // store was updated, not the system, so the payment is known to the store but still
    // undelivered.
    ASSERT_EQ(rig.store->PendingDeliveries(), std::vector<std::string>{"store.coins.small"});
    EXPECT_EQ(rig.saved.purchasePendingProducts, std::vector<std::string>{"coins_small"});
    rig.Launch();
    // The callback belonged to the run that ended, so the purchase can reach the new run only
    // through the listener.
    EXPECT_FALSE(answered);
    // Activation type 1 instead of 0: the saved mark tells the system that this delivery completes
    // a purchase from an earlier run.
    EXPECT_EQ(rig.listener->heard, std::vector<std::string>{"coins_small:1"});
    EXPECT_EQ(rig.saved.purchasedProducts, std::vector<std::string>{"coins_small"});
    EXPECT_TRUE(rig.saved.purchasePendingProducts.empty());
    EXPECT_TRUE(rig.store->PendingDeliveries().empty());
    // A third start has nothing left to deliver.
    rig.Launch();
    // The listener is new in each launch, so an empty list means that nothing was delivered a
    // second time.
    EXPECT_TRUE(rig.listener->heard.empty());
}

TEST(IAPSystemTest, RestoreGivesBackTheOwnedProductsAsRestorationsOnly) {
    IAPRig rig;
    rig.Launch();
    rig.system->TryToPurchaseProduct("noads", [](bool) {});
    rig.system->TryToPurchaseProduct("coins_small", [](bool) {});  // refused: one at a time
    rig.Frames(3);
    // Asked again once the first transaction has ended. The single coins_small entry below shows
    // that the refused request was not queued.
    rig.system->TryToPurchaseProduct("coins_small", [](bool) {});
    rig.Frames(3);
    ASSERT_EQ(rig.listener->heard, (std::vector<std::string>{"noads:0", "coins_small:0"}));
    // A reinstall: the saved record is gone, the store's receipt is not.
    rig.saved = {};
    rig.Launch();
    EXPECT_TRUE(rig.system->IsProductPurchased("noads")) << "checked against the receipt at start";
    // Only the non-consumable product is owned for good. A consumable cannot be recovered from the
    // receipt once the record is lost.
    EXPECT_FALSE(rig.system->IsProductPurchased("coins_small"));
    std::optional<bool> restored;
    rig.system->RestorePurchases([&](bool ok) { restored = ok; });
    rig.Frames(2);
    EXPECT_EQ(restored, true);
    // Type 2 marks a restoration, and coins_small is missing because consumables are not restored.
    EXPECT_EQ(rig.listener->heard, std::vector<std::string>{"noads:2"});
    EXPECT_TRUE(rig.saved.purchasePendingProducts.empty());
}

// The mark written when the store's sheet opens outlives a quit with the sheet still open;
// the store has no payment for it. Left in place, the next delivery of the product (here a
// restore after a reinstall) would count as a new payment.
TEST(IAPSystemTest, AMarkOfAPurchaseNeverPaidIsClearedAtTheNextStart) {
    IAPRig rig;
    rig.Launch();
    rig.system->TryToPurchaseProduct("noads", [](bool) {});
    rig.Frames(3);
    ASSERT_EQ(rig.listener->heard, std::vector<std::string>{"noads:0"});
    // A reinstall, and the sheet opened again but the game quit before the player answered.
    rig.saved = {};
    rig.Launch();
    rig.system->TryToPurchaseProduct("noads", [](bool) {});
    // The request alone has set the mark. No frame runs before the next Launch, so the store never
    // gets to take a payment.
    ASSERT_EQ(rig.saved.purchasePendingProducts, std::vector<std::string>{"noads"});
    rig.Launch();
    EXPECT_TRUE(rig.saved.purchasePendingProducts.empty()) << "no payment waits for the mark";
    std::optional<bool> restored;
    rig.system->RestorePurchases([&](bool ok) { restored = ok; });
    rig.Frames(2);
    EXPECT_EQ(restored, true);
    // With the mark still in place this would have been reported as type 1, a completed purchase.
    EXPECT_EQ(rig.listener->heard, std::vector<std::string>{"noads:2"}) << "a restoration";
}

TEST(IAPSystemTest, RequestsTheStoreCannotServeAreAnsweredAtOnce) {
    IAPRig rig;
    rig.settings.failInitialization = true;
    rig.Launch();
    EXPECT_FALSE(rig.system->IsInitialized());
    std::optional<bool> answer, restored;
    rig.system->TryToPurchaseProduct("coins_small", [&](bool ok) { answer = ok; });
    rig.system->RestorePurchases([&](bool ok) { restored = ok; });
    // No frames run between the requests and these checks, so both callbacks must have been called
    // inside the requests themselves.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(restored, false);
    EXPECT_EQ(rig.system->GetProductPriceAndISOCode("coins_small"), (std::pair<double, std::string>{0.0, ""}));
    EXPECT_EQ(rig.system->GetProductPriceWithCurrencySymbol("coins_small"), "");

    // A second rig with a folder of its own, since the first one's store was set up to fail.
    IAPRig ready;
    ready.Launch();
    std::optional<bool> unknown;
    ready.system->TryToPurchaseProduct("gold_crown", [&](bool ok) { unknown = ok; });
    EXPECT_EQ(unknown, false);
    // A refused key must not leave the system busy, or every later purchase would be turned away.
    EXPECT_FALSE(ready.system->IsTransactionInProgress());
    EXPECT_EQ(ready.system->GetProductPriceWithCurrencySymbol("coins_small"), "$1.99");
    // The sign follows the currency code of the catalogue entry: EUR gives the euro sign and USD
    // the dollar sign.
    EXPECT_EQ(ready.system->GetProductPriceWithCurrencySymbol("noads"), "\u20ac3.99");
    EXPECT_EQ(ready.system->GetProductPriceAndISOCode("noads"), (std::pair<double, std::string>{3.99, "EUR"}));
}

TEST(IAPSystemTest, NoAdsCountsWhileTheStoreIsUpUnlessAdsAreForced) {
    IAPRig rig;
    rig.Launch();
    EXPECT_FALSE(rig.system->IsNoAdsEnabled());
    int raised = 0;
    // Subscribed after Launch, because each launch builds a new system with no subscribers of its
    // own.
    rig.system->OnNoAdsEnabled.Subscribe([&] { ++raised; });
    rig.system->UnlockNoAds(true);
    EXPECT_TRUE(rig.system->IsNoAdsEnabled());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(rig.listener->noAds, 1);
    // Forcing ads only hides the unlocked flag and does not clear it, as the restart below shows.
    rig.system->SetForcedAdsState(ForcedAdsState::ForceAds);
    EXPECT_FALSE(rig.system->IsNoAdsEnabled());
    EXPECT_EQ(rig.listener->forced, 1);
    rig.Launch();
    // The flag was saved but the forced state was not: ForceAds was set before the restart and no
    // longer applies.
    EXPECT_TRUE(rig.system->IsNoAdsEnabled()) << "the flag survives a restart";
    rig.system->SetForcedAdsState(ForcedAdsState::ForceNoAds);
    EXPECT_TRUE(rig.system->IsNoAdsEnabled());
}

TEST(IAPSystemTest, RepeatedKeysAndIdsAreSettingsErrorsNamingTheField) {
    IAPRig rig;
    // This becomes the third entry, so the error has to name index 2. Its store id is new, which
    // leaves the key as the only repetition.
    rig.parameters->iapProducts.push_back(
        {"coins_small", "store.other", engine::StoreProductType::Consumable});
    auto system = IAPSystem::Create();
    try {
        // The null providers play no part: the product list is checked and refused first.
        system->Initialize(rig.parameters, nullptr, nullptr, nullptr);
        FAIL() << "a repeated key was taken";
    } catch (const engine::JsonFieldError& error) {
        EXPECT_NE(std::string(error.what()).find("IAPSystemParameters.json: field 'iapProducts[2].iapType'"),
                  std::string::npos)
            << error.what();
    }
    // Now the key is new and the store id repeated. That is refused too, since a delivery naming
    // only the store id could not be matched to one product.
    rig.parameters->iapProducts.back() = {"coins_big", "store.noads",
                                          engine::StoreProductType::Consumable};
    EXPECT_THROW(system->Initialize(rig.parameters, nullptr, nullptr, nullptr),
                 engine::JsonFieldError);
}

TEST(IAPSystemTest, AnUnreadableReceiptsFileIsKeptAsideNamingTheFile) {
    IAPRig rig;
    // Written before Launch, because the store reads its receipts when it starts.
    std::ofstream(rig.folder.Path() / engine::DesktopStoreService::ReceiptsFileName) << "{ nope";
    rig.Launch();
    EXPECT_NE(rig.store->ReceiptsError().find(engine::DesktopStoreService::ReceiptsFileName),
              std::string::npos);
    // The damaged file is moved to a name with a suffix, so its content is kept while the store
    // starts with no receipts.
    EXPECT_TRUE(std::filesystem::exists(
        rig.folder.Path() / (std::string(engine::DesktopStoreService::ReceiptsFileName) + ".unreadable")));
    EXPECT_TRUE(rig.system->IsInitialized());
}

// Holds the sheet open until the test answers for the player.
class HeldSheet final : public engine::IStoreDialogPresenter {
public:
    // Keeps the callback instead of calling it, which leaves the purchase open for as long as the
    // test wants.
    void PresentPurchase(const engine::StoreProduct& product,
                         std::function<void(bool)> onAnswer) override {
        shown = product.localizedTitle + " " + product.localizedPriceString;
        answer = std::move(onAnswer);
    }
    std::string shown;
    std::function<void(bool)> answer;
};

TEST(IAPSystemTest, ThePlayerDecidesOnTheSheetAndALateAnswerAfterTheStoreIsGoneIsDropped) {
    IAPRig rig;
    rig.Launch();
    // The test shares ownership of the sheet, so the sheet and its stored callback outlive the
    // store.
    auto sheet = std::make_shared<HeldSheet>();
    rig.store->SetPresenter(sheet);
    std::optional<bool> answer;
    rig.system->TryToPurchaseProduct("noads", [&](bool ok) { answer = ok; });
    EXPECT_EQ(sheet->shown, "No Ads \u20ac3.99");
    // More frames than the three that complete a purchase elsewhere, so a missing answer is not
    // just a matter of waiting longer.
    rig.Frames(5);
    EXPECT_FALSE(answer) << "nothing goes through before the player answers";
    sheet->answer(true);
    rig.Frames(3);
    EXPECT_EQ(answer, true);
    // Opens a second sheet, which replaces the stored callback with one for a purchase that is
    // still open.
    rig.system->TryToPurchaseProduct("coins_small", [](bool) {});
    rig.system.reset();
    // The system shared the store and went first, so this releases the test's own hold on it
    // before the player answers.
    rig.store.reset();
    sheet->answer(true);  // the UI closes last: nothing to answer to
    // Coming this far without touching a destroyed store is the whole check.
    SUCCEED();
}

TEST(ApplePriceTierConverterTest, TiersFollowTheStoreTable) {
    // The rows sit where the price step changes: 50 to 51 jumps from 49.99 to 54.99, 60 to 61 goes
    // up by 10, 77 to 78 by 50 and 82 to 83 by 100. Tiers outside 0 to 87 cost 0.0, as tier 0
    // does.
    const std::pair<int, double> cases[] = {{0, 0.0},     {1, 0.99},    {50, 49.99}, {51, 54.99},
                                            {60, 99.99},  {61, 109.99}, {62, 119.99}, {63, 124.99},
                                            {64, 129.99}, {69, 174.99}, {77, 249.99}, {78, 299.99},
                                            {82, 499.99}, {83, 599.99}, {87, 999.99}, {88, 0.0},
                                            {-1, 0.0}};
    for (const auto& [tier, price] : cases)
        EXPECT_NEAR(ApplePriceTierConverter::GetPrice(tier), price, 1e-9) << tier;
}

}  // namespace
}  // namespace korvel::Commons::IapSystem::test
