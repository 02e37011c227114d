// What a won level pays: tiers by time left, coins by difficulty, tier and early-level penalty,
// the starting gift, the piggy bank's share, the success-screen multiplier and the one report.
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace korvel::Plovets::Monetization {
namespace {

using Data::LevelDifficulty;

// A fixture joins a CurrencyTrackerSystem to in-memory doubles for the wallet, piggy bank, level
// index and analytics, and the tests feed it level results. LevelResulted pays the wallet, offers
// the level's coins to the piggy bank and refills CollectedCurrencies; RVWatchedOnLevelEnd may
// then add coins, and LevelDestroyed sends the report, so the calls come in that order. The
// settings object is shared with the tracker, which lets tests change amounts after Create.
class CountingWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    int AddCurrency(const std::string& id, int amount, bool save) override {
        saves += save ? 1 : 0;
        return balances[id] += amount;
    }
    int RemoveCurrency(const std::string& id, int amount, bool save) override {
        return AddCurrency(id, -amount, save);
    }
    // Throws std::out_of_range for a currency never granted, while balances[id] in the tests
    // creates a zero entry.
    int GetCurrencyBalance(const std::string& id) const override { return balances.at(id); }
    bool CanAffordCurrencyAmount(const std::string&, int, int&) const override { return false; }
    std::map<std::string, int> balances;
    int saves = 0;
};

class PiggyBank final : public korvel::Commons::PiggyBankSystem::IPiggyBankSystem {
public:
    bool TryToAddCurrency(const std::string& id, int amount) override {
        offered.push_back(id + " " + std::to_string(amount));
        return true;
    }
    void SetUIController(
        std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankUIController>) override {}
    void TryToCollect(PurchaseCallback) override {}
    korvel::Commons::PiggyBankSystem::PiggyBankState State() const override {
        return korvel::Commons::PiggyBankSystem::PiggyBankState::Collecting;
    }
    korvel::Commons::PiggyBankSystem::PiggyBankRewardHolder GetRewards() const override {
        return {};
    }
    std::string GetIAPPrice() const override { return ""; }
    int CoinCapacity() const override { return 0; }
    std::vector<std::string> offered;
};

class FixedLevelIndex final : public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 0;
};

class Analytics final : public ICurrencyTrackerAnalytics {
public:
    // Packs a report into one string: 60 multiplied coins at tier Big read "60 x 2", 15 plain
    // coins at tier Small "15 - 0".
    void LevelRewardCollected(int coins, bool multiplied, LevelRewardTier tier) override {
        reports.push_back(std::to_string(coins) + (multiplied ? " x " : " - ") +
                          std::to_string(static_cast<int>(tier)));
    }
    std::vector<std::string> reports;
};

class CurrencyTrackerTest : public ::testing::Test {
protected:
    CurrencyTrackerTest() {
        settings->goldCurrency.currencyId = "coin";
        settings->hammerCurrency.currencyId = "hammer";
        settings->goldAmountPerLevel = 10;
        settings->goldHardLevelMultiplier = 3;
        settings->coinStartingGift = 500;
        settings->levelNumberToStartEarningCoin = 3;
        settings->hammerAmountPerLevel = 1;
        settings->hammerHardLevelMultiplier = 2;
        settings->levelNumberToStartEarningHammer = 2;
        // Percentages of the level's coins: 75 for Medium and 50 for Small, while Big pays in
        // full.
        settings->timeLimitedLevelsRewardData.rewardData = {75, 50};
        // A limit of 0 lies below level 1, so no level is penalised until a test raises it.
        settings->penalizedLevelsData.penaltyData = {0, 100};
        tracker = CurrencyTrackerSystem::Create(settings, wallet, piggy, index);
        tracker->IntroduceAnalytics(analytics);
    }

    // Wins the level with the 1-based number, with `left` seconds on a 120 s clock (50 and
    // 25 percent thresholds) or untimed.
    void Win(int number, LevelDifficulty difficulty, std::optional<float> left = std::nullopt) {
        CoreGameplay::LevelParameters level;
        level.levelIndex = number - 1;
        level.difficulty = difficulty;
        // Without `left` no clock is attached, and the 0 seconds passed on do not lower the tier:
        // an untimed win is Big.
        if (left)
            level.levelTimeDatum = &clock;
        tracker->LevelResulted(level, {true, left.value_or(0.0f)});
    }

    Data::LevelTimeDatum clock{"timed", 120, 50, 25};
    std::shared_ptr<CurrencyTrackerSystemParameters> settings =
        std::make_shared<CurrencyTrackerSystemParameters>();
    std::shared_ptr<CountingWallet> wallet = std::make_shared<CountingWallet>();
    std::shared_ptr<PiggyBank> piggy = std::make_shared<PiggyBank>();
    std::shared_ptr<FixedLevelIndex> index = std::make_shared<FixedLevelIndex>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<CurrencyTrackerSystem> tracker;
};

// On the 120 s clock the limits are 60 s and 30 s, and each belongs to the better tier: 60 is
// still Big, 30 still Medium. Time below zero stays Small.
TEST_F(CurrencyTrackerTest, TheTierFollowsTheTimeLeft) {
    const struct {
        std::optional<float> left;
        LevelRewardTier tier;
    } cases[] = {{60.0f, LevelRewardTier::Big},    {59.9f, LevelRewardTier::Medium},
                 {30.0f, LevelRewardTier::Medium}, {29.9f, LevelRewardTier::Small},
                 {-1.0f, LevelRewardTier::Small},  {std::nullopt, LevelRewardTier::Big}};
    for (const auto& c : cases) {
        CoreGameplay::LevelParameters level;
        if (c.left)
            level.levelTimeDatum = &clock;
        EXPECT_EQ(CurrencyTrackerSystem::RewardTier(level, c.left.value_or(0.0f)), c.tier)
            << (c.left ? *c.left : -99.0f);
    }
    // A clock with a total of 0 counts as untimed, so even 0 seconds left gives Big.
    Data::LevelTimeDatum untimed{"untimed", 0, 50, 25};
    CoreGameplay::LevelParameters level;
    level.levelTimeDatum = &untimed;
    EXPECT_EQ(CurrencyTrackerSystem::RewardTier(level, 0.0f), LevelRewardTier::Big);
}

// The base of 10 is tripled for Hard and VeryHard, then cut by the tier and the penalty. Hard with
// 40 s left is Medium: 75 percent of 30 is 22.5, paid as 22, and 85 percent is 25.5, paid as 26.
// Rounding half up would give 23 for the first and truncating 25 for the second, so the pair pins
// the rounding.
TEST_F(CurrencyTrackerTest, CoinsByDifficultyTierAndPenaltyRoundHalfToEven) {
    const struct {
        LevelDifficulty difficulty;
        float left;
        int firstReward, penaltyUntil, penaltyPercent, number, coins;
    } cases[] = {
        {LevelDifficulty::Easy, 100.0f, 75, 0, 100, 10, 10},
        {LevelDifficulty::Hard, 100.0f, 75, 0, 100, 10, 30},
        {LevelDifficulty::VeryHard, 100.0f, 75, 0, 100, 10, 30},
        {LevelDifficulty::Hard, 40.0f, 75, 0, 100, 10, 22},   // 22.5
        {LevelDifficulty::Hard, 40.0f, 85, 0, 100, 10, 26},   // 25.5
        {LevelDifficulty::Medium, 10.0f, 75, 0, 100, 10, 5},  // Small: 50 percent
        {LevelDifficulty::Easy, 100.0f, 75, 5, 50, 4, 5},     // penalised
        {LevelDifficulty::Easy, 100.0f, 75, 5, 50, 5, 10},    // penalty over
    };
    for (const auto& c : cases) {
        settings->timeLimitedLevelsRewardData.rewardData.firstThresholdReward = c.firstReward;
        // The limit itself is not penalised: with 5 and 50 percent, level 4 pays 5 coins and level
        // 5 all 10.
        settings->penalizedLevelsData.penaltyData = {c.penaltyUntil, c.penaltyPercent};
        // Each case counts from zero. Its levels lie past level 3, so no gift joins the sum and
        // the coin line comes last.
        wallet->balances.clear();
        Win(c.number, c.difficulty, c.left);
        EXPECT_EQ(wallet->balances["coin"], c.coins) << "level " << c.number;
        ASSERT_FALSE(tracker->CollectedCurrencies().empty());
        EXPECT_EQ(tracker->CollectedCurrencies().back(), (CollectedCurrencyHolder{"coin", c.coins}));
    }
}

// Hammers start at level 2 and coins at level 3, so Hard level 2 pays 1 x 2 hammers and no coins.
// Each paying win replaces the previous lines, in the order hammer, coin, gift.
TEST_F(CurrencyTrackerTest, PaymentsBeginAtTheirLevelsAndTheGiftComesOnce) {
    Win(1, LevelDifficulty::Hard);
    EXPECT_TRUE(tracker->CollectedCurrencies().empty()) << "nothing is due on level 1";
    Win(2, LevelDifficulty::Hard);
    EXPECT_EQ(tracker->CollectedCurrencies(),
              (std::vector<CollectedCurrencyHolder>{{"hammer", 2}}));
    Win(3, LevelDifficulty::Easy);
    EXPECT_EQ(tracker->CollectedCurrencies(),
              (std::vector<CollectedCurrencyHolder>{{"hammer", 1}, {"coin", 10}, {"coin", 500}}));
    EXPECT_EQ(piggy->offered, (std::vector<std::string>{"coin 10"})) << "the gift is not offered";
    Win(4, LevelDifficulty::Easy);
    EXPECT_EQ(tracker->CollectedCurrencies(),
              (std::vector<CollectedCurrencyHolder>{{"hammer", 1}, {"coin", 10}}));
    // Coins are 10 + 500 + 10 and hammers 2 + 1 + 1. Of the six saves, level 2 makes one, level 3
    // three, as the gift is a grant of its own, and level 4 two.
    EXPECT_EQ(wallet->balances["coin"], 520);
    EXPECT_EQ(wallet->balances["hammer"], 4);
    EXPECT_EQ(wallet->saves, 6) << "every grant is written at once";
}

TEST_F(CurrencyTrackerTest, ALostLevelPaysNothingAndKeepsTheLastLines) {
    Win(5, LevelDifficulty::Easy);
    // Copies, so that anything the lost level changed would show against them.
    const auto lines = tracker->CollectedCurrencies();
    const auto balances = wallet->balances;
    CoreGameplay::LevelParameters level;
    level.levelIndex = 5;
    tracker->LevelResulted(level, {false, 0.0f});
    EXPECT_EQ(tracker->CollectedCurrencies(), lines);
    EXPECT_EQ(wallet->balances, balances);
}

TEST_F(CurrencyTrackerTest, TheVideoMultipliesOnlyTheLevelCoinsAndTheReportSaysSo) {
    settings->goldAmountPerLevel = 30;
    Win(3, LevelDifficulty::Easy);  // 30 coins and the gift
    tracker->RVWatchedOnLevelEnd(false);
    EXPECT_EQ(wallet->balances["coin"], 530);
    // Adds the level's 30 coins once more and offers them to the piggy bank again; the gift of 500
    // is not multiplied. The report therefore says 60, not 560.
    tracker->RVWatchedOnLevelEnd(true);
    EXPECT_EQ(wallet->balances["coin"], 560);
    EXPECT_EQ(piggy->offered, (std::vector<std::string>{"coin 30", "coin 30"}));
    tracker->LevelDestroyed();
    tracker->LevelDestroyed();
    EXPECT_EQ(analytics->reports, (std::vector<std::string>{"60 x 2"})) << "reported once";

    // With 10 s left the tier is Small, so 30 coins become 15. The new win starts unmultiplied
    // although the last one was multiplied.
    Win(4, LevelDifficulty::Easy, 10.0f);
    tracker->LevelDestroyed();
    EXPECT_EQ(analytics->reports.back(), "15 - 0");
}

TEST_F(CurrencyTrackerTest, TheMultiplierIsOfferedFromItsLevel) {
    settings->rvData.levelNumberToActivate = 10;
    // The limit is inclusive and compared with the provider's index as it stands: 9 is too early,
    // 10 is enough.
    index->index = 9;
    EXPECT_FALSE(tracker->CanShowRVMultiplier());
    index->index = 10;
    EXPECT_TRUE(tracker->CanShowRVMultiplier());
}

// Create throws on a null settings record or a null wallet, so a tracker lacking either is never
// handed out.
TEST(CurrencyTrackerCreateTest, RefusesAnotherRecordOrNoWallet) {
    auto wallet = std::make_shared<CountingWallet>();
    EXPECT_THROW((void)CurrencyTrackerSystem::Create(nullptr, wallet, nullptr, nullptr),
                 std::invalid_argument);
    EXPECT_THROW((void)CurrencyTrackerSystem::Create(
                     std::make_shared<CurrencyTrackerSystemParameters>(), nullptr, nullptr, nullptr),
                 std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Plovets::Monetization
