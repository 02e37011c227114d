// Purchases in the running game: a shop offer paid through the desktop store's own sheet with
// the player's pointer, what the wallet and the saved records hold after a restart, a cancelled
// sheet, the no-ads purchase that switches forced ads off for good, and a restore from the
// settings panel that grants nothing twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Plovets::Monetization::MonetizationFeature;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;

// Fixture for a real game run. StartBuying opens the store's sheet, a test presses one of the
// sheet's buttons through Click, and the shop's reply lands in `answer`, which the test then waits
// for.
class PurchaseInGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    void LaunchGame() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] { return Moneta().IAPSystem->IsInitialized(); }));
    }
    static MonetizationFeature& Moneta() { return *korvel::Plovets::Init::GameSystems::Moneta(); }
    static int Coins() { return Moneta().MultipleCurrencySystem->GetCurrencyBalance("coin"); }

    // Starts buying the offer and waits for the store's sheet.
    StoreDialog& StartBuying(const std::string& offerId) {
        // Cleared first, so that a later wait on `answer.has_value()` can only be ended by this
        // purchase's reply.
        answer.reset();
        auto& shop = *Moneta().ShopSystem;
        // The reply comes in later frames, after the player has used the sheet, so the callback
        // stores it in a field of the fixture instead of a local of this method.
        shop.ShopOfferProcessor().ProcessOffer(
            shop.GetShopOfferWithId(offerId),
            [this](bool ok, const std::string& message) { answer = std::pair{ok, message}; });
        StoreDialog* dialog = nullptr;
        // The sheet is looked up afresh on every check and must also be active in the hierarchy,
        // because a dialog object that exists may still be hidden.
        RunUntil([&] {
            dialog = engine::Object::FindObjectOfType<StoreDialog>();
            return dialog != nullptr && dialog->gameObject().activeInHierarchy();
        });
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, platform, part); }

    // Empty while a purchase is open; afterwards it holds the success flag and the message shown
    // for it.
    std::optional<std::pair<bool, std::string>> answer;
};

TEST_F(PurchaseInGameTest, ACoinPackBoughtThroughTheStoreSheetIsDeliveredOnce) {
    LaunchGame();
    // The tests compare against the balance at launch and not a fixed number, so the coins a new
    // player starts with do not matter.
    const int before = Coins();
    auto& dialog = StartBuying("coins_small");
    EXPECT_EQ(dialog.productLabel->text(), "Pouch of Coins");
    EXPECT_EQ(dialog.priceLabel->text(), "$1.99");
    // This asks whether the optional is empty, not whether the stored flag is false: no reply at
    // all may have come yet.
    EXPECT_FALSE(answer) << "the shop waits for the player";
    engine->Step();
    EXPECT_TRUE(platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-store-dialog.png").string()));
    Click(*dialog.buyButton);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 30));
    EXPECT_EQ(*answer, (std::pair<bool, std::string>{true, "Payment Successful"}));
    EXPECT_EQ(Coins(), before + 1000);
    // A condition that is never true makes RunUntil use up its whole limit, which gives a second
    // delivery time to show before the quit.
    RunUntil([] { return false; }, 10);

    Quit();
    LaunchGame();
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Coins(), before + 1000) << "nothing delivered again at the next start";
    EXPECT_TRUE(Moneta().IAPSystem->IsProductPurchased("coins_small"));
}

TEST_F(PurchaseInGameTest, ACancelledSheetTakesNothingAndGivesNothing) {
    LaunchGame();
    const int before = Coins();
    auto& dialog = StartBuying("coins_medium");
    Click(*dialog.cancelButton);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 30));
    EXPECT_EQ(*answer, (std::pair<bool, std::string>{false, "Payment Failed"}));
    EXPECT_EQ(Coins(), before);
    // A cancel must also free the offer processor, or it would still count this purchase as going
    // on.
    EXPECT_FALSE(Moneta().ShopSystem->ShopOfferProcessor().IsProcessing());
    EXPECT_FALSE(dialog.gameObject().activeInHierarchy());
}

TEST_F(PurchaseInGameTest, NoAdsSwitchesForcedAdsOffAndSurvivesARestartAndARestore) {
    LaunchGame();
    using Placement = korvel::Commons::Monetization::AttributionAdPlacementType;
    // Checked before buying, so that the refusal after it can only come from the purchase.
    EXPECT_TRUE(Moneta().AdRuleController->CanShowAd(Placement::CommercialBreak));
    auto& dialog = StartBuying("noads");
    Click(*dialog.buyButton);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 30));
    EXPECT_TRUE(answer->first);
    EXPECT_TRUE(Moneta().IAPSystem->IsNoAdsEnabled());
    EXPECT_FALSE(Moneta().AdRuleController->CanShowAd(Placement::CommercialBreak));
    EXPECT_FALSE(Moneta().AdRuleController->CanShowAd(Placement::Banner));
    EXPECT_TRUE(Moneta().AdRuleController->CanShowAd(Placement::GenericRewarded))
        << "a video the player asks for is not a forced ad";

    Quit();
    LaunchGame();
    EXPECT_TRUE(Moneta().IAPSystem->IsNoAdsEnabled()) << "the bought flag was saved";
    EXPECT_FALSE(Moneta().AdRuleController->CanShowAd(Placement::CommercialBreak));
    // The record is fetched after the restart, so its count of 1 comes from the saved data. The
    // same pointer is read again after the restore and would show a second count.
    const auto* record = Moneta().ShopSystem->GetShopOfferWithId("noads")->Persistence();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PurchaseCountTotal, 1);
    // A restore finds the offer owned already and counts nothing more.
    Moneta().IAPSystem->RestorePurchases(nullptr);
    // Lets the restore run for the full limit before the count is read again.
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(record->PurchaseCountTotal, 1);
    EXPECT_EQ(Moneta().ShopSystem->ShopOfferProcessor().IsProcessing(), false);
}

}  // namespace
