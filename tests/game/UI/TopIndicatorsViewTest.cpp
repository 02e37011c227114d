// The top bar's amounts in flight: a reward is in the wallet before its icons fly, so the bar
// shows the wallet's total less what is still flying, counts each landing's share in (rounded
// to the nearest whole coin, ties to even) and never shows more than the wallet holds.
#include "game/UI/Views/TopIndicatorsView.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Plovets::UI::Views {
namespace {

using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem;
using Total = std::tuple<std::string, int, int>;

// Feeds a TopIndicatorsView with wallet reports, reservations and landings, and records each total
// and pulse it sends out through its property. Wallet reports come in on a static event that the
// view hears from its creation on. A test reports the balance first, then reserves the part still
// in flight, then lets shares of it land. Each of these steps can add a record of id, shown total
// and change, so the vector of records tells the whole sequence.
class TopIndicatorsViewTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared, so the view exists by the time its
    // property is subscribed to.
    TopIndicatorsViewTest()
        : view(TopIndicatorsView::Create(root, {}, nullptr, nullptr, {})),
          heard(view->Property()->OnTotalCurrencyUpdated.SubscribeScoped(
              [this](const std::string& id, int total, int change) {
                  totals.emplace_back(id, total, change);
              })),
          popped(view->Property()->OnCurrencyMovedToTopIndicator.SubscribeScoped(
              [this](const std::string& id) { pops.push_back(id); })) {}

    // The wallet reports a new balance, as it does after every add and remove.
    static void WalletSays(const std::string& id, int total, int change) {
        MultipleCurrencySystem::OnCurrencyAmountChanged.Raise(id, total, change);
    }

    korvel::Commons::Sorbel::Sorbel root;
    std::shared_ptr<TopIndicatorsView> view;
    std::vector<Total> totals;
    std::vector<std::string> pops;
    // Both subscriptions are declared last and so dropped first, before the vectors their
    // callbacks write to.
    engine::Subscription heard;
    engine::Subscription popped;
};

TEST_F(TopIndicatorsViewTest, TwelveLandingsCountAPaidLevelInAndEndAtTheWalletsTotal) {
    WalletSays("coin", 100, 30);
    // Reserving 30 of 100 shows 70 at once, with a change of 0. The twelve landings of 2.5 then
    // add up to exactly those 30.
    view->SetMissingCurrencyForAnimation("coin", 30);
    for (int icon = 0; icon < 12; ++icon)
        view->CurrencyMovedToTopIndicator("coin", 2.5f);
    // Shares of 2.5: 72.5 -> 72 and 77.5 -> 78 round to the even neighbour.
    const std::vector<Total> expected{
        {"coin", 100, 30}, {"coin", 70, 0},  {"coin", 72, 2},  {"coin", 75, 3},
        {"coin", 78, 3},   {"coin", 80, 2},  {"coin", 82, 2},  {"coin", 85, 3},
        {"coin", 88, 3},   {"coin", 90, 2},  {"coin", 92, 2},  {"coin", 95, 3},
        {"coin", 98, 3},   {"coin", 100, 2}};
    // From the first landing on, the change is the difference between two shown totals, not the
    // share: 72 to 75 reports 3. Rounding therefore cannot make the changes drift from the total.
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(pops.size(), 12u) << "every landing pulses the counter";
    // An exact comparison works because 2.5 and its multiples have exact float values.
    EXPECT_EQ(view->MissingCurrency("coin"), 0.0f);
}

TEST_F(TopIndicatorsViewTest, ShownAmountsRoundTiesToEven) {
    // 30 - 0.5 = 29.5 and 31 - 0.5 = 30.5 both go to 30, the even neighbour. 10 - 10.5 = -0.5
    // gives 0, and 7 - 2.25 = 4.75 gives 5.
    const struct {
        int total;
        float missing;
        int shown;
    } cases[] = {{30, 0.5f, 30}, {31, 0.5f, 30}, {100, 0.0f, 100}, {100, 0.49f, 100},
                 {0, 0.0f, 0},   {10, 10.5f, 0}, {7, 2.25f, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(TopIndicatorsView::Shown(c.total, c.missing), c.shown)
            << c.total << " - " << c.missing;
    }
}

TEST_F(TopIndicatorsViewTest, AWalletChangeInFlightShowsTheNewTotalLessWhatStillFlies) {
    WalletSays("coin", 200, 50);
    view->SetMissingCurrencyForAnimation("coin", 50);
    view->CurrencyMovedToTopIndicator("coin", 10.0f);
    totals.clear();
    // After one landing, 50 - 10 = 40 still flies. The reservation survives the spending, so 80 -
    // 40 = 40 is shown.
    WalletSays("coin", 80, -120);
    EXPECT_EQ(totals, (std::vector<Total>{{"coin", 40, -120}})) << "the wallet's own change";
}

TEST_F(TopIndicatorsViewTest, LandingsNeverShowMoreThanTheWalletHolds) {
    WalletSays("coin", 50, 20);
    view->SetMissingCurrencyForAnimation("coin", 20);
    view->CurrencyMovedToTopIndicator("coin", 15.0f);
    view->CurrencyMovedToTopIndicator("coin", 15.0f);
    // Three landings bring 45 against a reservation of 20. The rest goes 20, 5, 0 and stops there,
    // so the shown total goes 30, 45, 50 and stays at 50.
    view->CurrencyMovedToTopIndicator("coin", 15.0f);
    EXPECT_EQ(std::get<1>(totals.back()), 50);
    EXPECT_EQ(view->MissingCurrency("coin"), 0.0f);
}

TEST_F(TopIndicatorsViewTest, ReservingNothingStillMakesAnEntryAndReportsTheTotal) {
    WalletSays("hammer", 3, 1);
    totals.clear();
    view->SetMissingCurrencyForAnimation("hammer", 0);
    EXPECT_EQ(totals, (std::vector<Total>{{"hammer", 3, 0}}));
    // The entry holds 0, and landing 1 cannot take it below that, so the total stays at 3 with no
    // change.
    view->CurrencyMovedToTopIndicator("hammer", 1.0f);
    EXPECT_EQ(totals.back(), (Total{"hammer", 3, 0})) << "an entry exists: a total is told";
}

TEST_F(TopIndicatorsViewTest, ALandingWithoutAnEntryOnlyPulses) {
    WalletSays("coin", 100, 30);
    view->SetMissingCurrencyForAnimation("coin", 30);
    view->LevelStarted({});  // a level start drops whatever was in flight
    totals.clear();
    // With the entry gone, the landing has nothing to count in: no total is sent, but the pulse
    // still is.
    view->CurrencyMovedToTopIndicator("coin", 2.5f);
    EXPECT_TRUE(totals.empty());
    EXPECT_EQ(pops, std::vector<std::string>{"coin"});
}

TEST_F(TopIndicatorsViewTest, StageStartsShowTheLevelCoinsFromTheFirstPayingLevel) {
    TopIndicatorsView::Services services;
    services.levelNumberToStartEarningCoin = 3;
    auto later = TopIndicatorsView::Create(root, {}, nullptr, nullptr, services);
    std::vector<bool> laterCoin;
    // The subscription must be kept in a variable, since dropping it would end the listening.
    auto heardLater = later->Property()->OnBotCoinIndicatorStatusChanged.SubscribeScoped(
        [&](bool shown) { laterCoin.push_back(shown); });
    // The level number is the index plus 1, so with a start at 3, indices 0 and 1 hide the coins
    // and index 2 is the first to show them.
    for (int index : {0, 1, 2}) {
        CoreGameplay::LevelParameters level;
        level.levelIndex = index;
        later->LevelStarted(level);
        // Cleared after the level start, so the value read below comes from StageStarted alone.
        // That call has to report a status even when the coins stay hidden, or back() would read
        // an empty vector.
        laterCoin.clear();
        later->StageStarted();
        EXPECT_EQ(laterCoin.back(), index + 1 >= 3) << "level number " << index + 1;
    }
}

}  // namespace
}  // namespace korvel::Plovets::UI::Views
