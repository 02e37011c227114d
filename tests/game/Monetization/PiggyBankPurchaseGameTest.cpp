// Buying out the piggy bank in the running game, through the test store's sheet with the
// player's pointer: what the wallet and the bank hold for each outcome, across restarts. A
// buy-out is paid exactly once: not lost when the game quits between the payment and the
// payout, not paid again by a restore or a later start.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "commons/piggybanksystem/PiggyBankSystem.h"
#include "engine/services/DesktopStoreService.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/StoreSheet.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Commons::PiggyBankSystem::PiggyBankState;
using korvel::Plovets::Monetization::MonetizationFeature;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;

enum class Answer { Buy, Cancel, BuyThenQuitBeforePayout };

struct Outcome {
    const char* name;
    Answer answer;
    // A restore asked for after the purchase, before the next start.
    bool restoreAfter;
    // Whether the wallet gains the bank's coins (once) over the purchase and two more starts.
    bool paysOut;
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class PiggyBankPurchaseGameTest : public ::testing::TestWithParam<Outcome>,
                                  protected game_test::GameRun {
protected:
    static MonetizationFeature& Moneta() { return *korvel::Plovets::Init::GameSystems::Moneta(); }
    static int Coins() { return Moneta().MultipleCurrencySystem->GetCurrencyBalance("coin"); }
    static korvel::Commons::PiggyBankSystem::PiggyBankSystem& Bank() {
        return *Moneta().PiggyBankSystem;
    }
    static engine::DesktopStoreService& Store() {
        return dynamic_cast<engine::DesktopStoreService&>(*Moneta().IAPSystem->Store());
    }
    // Past the bank's unlock level, with the store up and some frames for deliveries.
    void LaunchGame() { ASSERT_TRUE(game_test::LaunchWithTheStore(*this, 40)); }
    StoreDialog* Sheet() { return game_test::WaitForStoreSheet(*this); }
};

TEST_P(PiggyBankPurchaseGameTest, TheBuyOutIsPaidExactlyOnce) {
    const Outcome& outcome = GetParam();
    LaunchGame();
    ASSERT_TRUE(Bank().TryToAddCurrency("coin", 1000000));
    ASSERT_EQ(Bank().State(), PiggyBankState::Full);
    const int capacity = Bank().CoinCapacity();
    const int before = Coins();
    std::optional<std::pair<bool, std::string>> answer;
    Bank().TryToCollect([&](bool ok, const std::string& message) { answer = {ok, message}; });
    StoreDialog* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    if (outcome.answer == Answer::Cancel) {
        game_test::ClickUi(*engine, platform, *sheet->cancelButton);
    } else {
        game_test::PressUi(*engine, platform, *sheet->buyButton);
    }
    if (outcome.answer == Answer::BuyThenQuitBeforePayout) {
        // The store has the payment and its receipt the moment the player confirms; the game
        // quits before the delivery reaches the bank.
        ASSERT_TRUE(RunUntil([] { return !Store().PendingDeliveries().empty(); }, 10));
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(Coins(), before);
        Quit();
        LaunchGame();
        EXPECT_EQ(Coins(), before + capacity) << "paid at the next start";
        EXPECT_TRUE(Store().PendingDeliveries().empty());
    } else {
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 60));
        EXPECT_EQ(answer->first, outcome.answer == Answer::Buy);
    }
    if (outcome.restoreAfter) {
        std::optional<bool> restored;
        Moneta().IAPSystem->RestorePurchases([&](bool ok) { restored = ok; });
        ASSERT_TRUE(RunUntil([&] { return restored.has_value(); }, 30));
        Frames(5);
    }
    Frames(10);
    Quit();
    LaunchGame();
    Quit();
    LaunchGame();
    EXPECT_EQ(Coins(), before + (outcome.paysOut ? capacity : 0));
    EXPECT_EQ(Bank().State(), outcome.paysOut ? PiggyBankState::Collecting : PiggyBankState::Full);
    EXPECT_EQ(Bank().GetRewards().Rewards["coin"], outcome.paysOut ? 0 : capacity);
    EXPECT_TRUE(Store().PendingDeliveries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PiggyBankPurchaseGameTest,
    ::testing::Values(
        Outcome{"Bought", Answer::Buy, false, true},
        Outcome{"Cancelled", Answer::Cancel, false, false},
        Outcome{"InterruptedByAQuit", Answer::BuyThenQuitBeforePayout, false, true},
        Outcome{"BoughtThenRestored", Answer::Buy, true, true},
        Outcome{"InterruptedThenRestored", Answer::BuyThenQuitBeforePayout, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
