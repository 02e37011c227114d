// A level won in the running game with real drags pays its coins, its hammer and the starting
// gift into the wallet, and they are still there after a restart.
#include <gtest/gtest.h>

#include <optional>

#include "commons/Persistence/CommonData.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Init::GameSystems;

// Runs the whole game through GameRun and reads results from the live systems. A test launches,
// plays a level by hand, quits and launches again to see what was saved.
class LevelCoinsGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    // Waits until a level manager exists and its level has started. The null check is needed
    // because the first frames can pass before there is a manager.
    void LaunchLevel(std::optional<int> levelIndex = std::nullopt) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started;
        }));
    }
    // Looks the wallet up at each call, so it reads the game that is running now, also after a
    // relaunch.
    static int Balance(const char* id) {
        return GameSystems::Moneta()->MultipleCurrencySystem->GetCurrencyBalance(id);
    }
};

TEST_F(LevelCoinsGameTest, TheFirstWonLevelPaysItsCoinsAndTheGiftAndTheyOutliveARestart) {
    LaunchLevel();
    ASSERT_EQ(Balance("coin"), 0);
    game_test::LevelHand hand(*engine, platform);
    const auto won = hand.PlayToResult([this](auto done) { return RunUntil(done); });
    ASSERT_EQ(won, std::optional<bool>(true));
    // Level 1 is the first coin level: its coins (halved on the early levels) and the gift.
    const auto& lines = GameSystems::Moneta()->CurrencyTrackerSystem->CollectedCurrencies();
    // The count is asserted first because the checks below index the list: the hammer, the level's
    // coins, then the gift of 500.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].currencyId, "hammer");
    EXPECT_EQ(lines[1].currencyId, "coin");
    EXPECT_EQ(lines[2].amount, 500);
    // Copied out as a plain number before the quit, to be compared with the wallet of the next
    // run.
    const int coins = Balance("coin");
    EXPECT_EQ(coins, lines[1].amount + 500);
    EXPECT_GT(lines[1].amount, 0);
    EXPECT_EQ(Balance("hammer"), 1);
    engine->Step();

    Quit();
    LaunchLevel();
    // The saved index counts from zero, so 1 means the first level is done. The fallback of 0
    // makes a lost save fail here.
    EXPECT_EQ(store->GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 0), 1);
    EXPECT_EQ(Balance("coin"), coins);
    EXPECT_EQ(Balance("hammer"), 1);
}

TEST_F(LevelCoinsGameTest, PastItsLevelAWonLevelDropsItsShareIntoThePiggyBankWhichKeepsItAcrossARestart) {
    LaunchLevel(40);
    auto& bank = *GameSystems::Moneta()->PiggyBankSystem;
    ASSERT_EQ(bank.State(), korvel::Commons::PiggyBankSystem::PiggyBankState::Collecting);
    game_test::LevelHand hand(*engine, platform);
    ASSERT_EQ(hand.PlayToResult([this](auto done) { return RunUntil(done); }),
              std::optional<bool>(true));
    const auto& lines = GameSystems::Moneta()->CurrencyTrackerSystem->CollectedCurrencies();
    int levelCoins = 0;
    // The coin line is found by its id and not by position; if there were several, the last would
    // count.
    for (const auto& line : lines)
        if (line.currencyId == "coin")
            levelCoins = line.amount;
    ASSERT_GT(levelCoins, 0);
    // The bank keeps a fifth, cut to a whole coin: 45 level coins give 900 / 100 = 9, and 4 give
    // 0.
    const int share = levelCoins * 20 / 100;
    EXPECT_EQ(bank.GetRewards().Rewards["coin"], share);
    engine->Step();

    Quit();
    LaunchLevel(41);
    // The bank is fetched again because the earlier reference belongs to the run that has quit. No
    // level was won since, so the share must be unchanged.
    EXPECT_EQ(GameSystems::Moneta()->PiggyBankSystem->GetRewards().Rewards["coin"], share);
}

}  // namespace
