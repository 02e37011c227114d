// What a won level pays.
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystem.h"

#include <cmath>
#include <stdexcept>

#include "commons/multiplecurrencysystem/CurrencyIds.h"

namespace korvel::Plovets::Monetization {

using Data::LevelDifficulty;
using korvel::Commons::MultipleCurrencySystem::CurrencyIds;

// Works out a won level's hammers and coins, pays them into the wallet and remembers the lines
// paid. LevelResulted opens the cycle by resetting the state of the last win, RVWatchedOnLevelEnd
// may then add extra coins based on those lines, and LevelDestroyed reports the total and closes
// the cycle. The video's result has to arrive before LevelDestroyed to be counted in the report.
std::shared_ptr<CurrencyTrackerSystem> CurrencyTrackerSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem> piggyBankSystem,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
        levelIndexProvider) {
    auto own = std::dynamic_pointer_cast<CurrencyTrackerSystemParameters>(parameters);
    if (!own) {
        throw std::invalid_argument(
            "[CurrencyTrackerSystem] the settings are not a CurrencyTrackerSystemParameters record");
    }
    return std::make_shared<CurrencyTrackerSystem>(std::move(own), std::move(currencySystem),
                                                   std::move(piggyBankSystem),
                                                   std::move(levelIndexProvider));
}

CurrencyTrackerSystem::CurrencyTrackerSystem(
    std::shared_ptr<CurrencyTrackerSystemParameters> parameters,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem> piggyBank,
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndex)
    : parameters_(std::move(parameters)),
      wallet_(std::move(wallet)),
      piggyBank_(std::move(piggyBank)),
      levelIndex_(levelIndex) {
    // Only the settings and the wallet are required. Without a level index provider
    // CanShowRVMultiplier is false.
    if (!parameters_ || !wallet_) {
        throw std::invalid_argument("[CurrencyTrackerSystem] needs its settings and the wallet");
    }
}

// Both limits are inclusive and are percentages of the time limit. With a limit of 120 and
// thresholds of 50 and 25 they lie at 60 and 30: 60 left is Big, 45 is Medium and 29 is Small. The
// first threshold is tested first, so it has to be the higher one for Medium to occur.
LevelRewardTier CurrencyTrackerSystem::RewardTier(const CoreGameplay::LevelParameters& level,
                                                  float remainingTime) {
    const Data::LevelTimeDatum* clock = level.levelTimeDatum;
    if (clock == nullptr || clock->timeLimit <= 0) {
        return LevelRewardTier::Big;
    }
    // Integer products, compared in single precision as the thresholds were tuned.
    const float first = static_cast<float>(clock->timeLimit * clock->firstThreshold) / 100.0f;
    if (first <= remainingTime) {
        return LevelRewardTier::Big;
    }
    const float second = static_cast<float>(clock->timeLimit * clock->secondThreshold) / 100.0f;
    return second <= remainingTime ? LevelRewardTier::Medium : LevelRewardTier::Small;
}

void CurrencyTrackerSystem::LevelResulted(const CoreGameplay::LevelParameters& level,
                                          const CoreGameplay::LevelResultParameters& result) {
    if (!result.success) {
        return;
    }
    const CurrencyTrackerSystemParameters& p = *parameters_;
    // Arms a single report for this win. A lost level has already returned, so the lines and tier
    // of the previous win survive it.
    logAnalytic_ = true;
    rvWatched_ = false;
    collected_.clear();
    rewardTier_ = RewardTier(level, result.remainingTime);
    // The settings count levels from one, the index from zero.
    const int levelNumber = level.levelIndex + 1;
    const bool hard =
        level.difficulty == LevelDifficulty::Hard || level.difficulty == LevelDifficulty::VeryHard;

    if (levelNumber >= p.levelNumberToStartEarningHammer) {
        const int hammers = p.hammerAmountPerLevel * (hard ? p.hammerHardLevelMultiplier : 1);
        collected_.push_back({p.hammerCurrency.currencyId, hammers});
        wallet_->AddCurrency(p.hammerCurrency.currencyId, hammers, true);
    }
    if (levelNumber >= p.levelNumberToStartEarningCoin) {
        // The factors multiply before the one rounding. A base of 25 on a hard level with
        // multiplier 2 gives 50, a Medium tier of 50 percent makes it 25, and a penalty percent of
        // 50 leaves 12.5, which rounds to the even 12.
        const float difficulty = static_cast<float>(hard ? p.goldHardLevelMultiplier : 1);
        const TimeLimitedLevelsRewardMultiplier& tiers = p.timeLimitedLevelsRewardData.rewardData;
        float tier = 1.0f;
        // Big keeps the full amount. The first threshold's reward belongs to Medium and the
        // second's to Small, the tiers reached by missing one or both thresholds.
        if (rewardTier_ == LevelRewardTier::Medium) {
            tier = static_cast<float>(tiers.firstThresholdReward) / 100.0f;
        } else if (rewardTier_ == LevelRewardTier::Small) {
            tier = static_cast<float>(tiers.secondThresholdReward) / 100.0f;
        }
        const PenaltyData& penalty = p.penalizedLevelsData.penaltyData;
        // The percentage is the share still paid, not the cut: 80 pays 80 percent. The level
        // numbered levelToStopPenalty is the first one paid in full.
        const float penaltyFactor = levelNumber < penalty.levelToStopPenalty
                                        ? static_cast<float>(penalty.penaltyPercent) / 100.0f
                                        : 1.0f;
        // Nearest integer, a half to the even neighbour (the default rounding mode).
        const int coins = static_cast<int>(std::nearbyint(
            penaltyFactor * (tier * (difficulty * static_cast<float>(p.goldAmountPerLevel)))));
        // This line has to go in before the gift's, because CollectedCoinAmount stops at the first
        // gold line. With 12 coins and a gift of 100, the video and the report both work from 12.
        collected_.push_back({p.goldCurrency.currencyId, coins});
        wallet_->AddCurrency(p.goldCurrency.currencyId, coins, true);
        if (piggyBank_) {
            piggyBank_->TryToAddCurrency(p.goldCurrency.currencyId, coins);
        }
    }
    // Equality limits the gift to one level number, while the coin test above also holds for that
    // number, so this win pays both.
    if (levelNumber == p.levelNumberToStartEarningCoin) {
        // The gift is no level coin: the piggy bank and the video multiplier leave it alone.
        collected_.push_back({p.goldCurrency.currencyId, p.coinStartingGift});
        wallet_->AddCurrency(p.goldCurrency.currencyId, p.coinStartingGift, true);
    }
}

int CurrencyTrackerSystem::CollectedCoinAmount() const {
    for (const CollectedCurrencyHolder& line : collected_) {
        if (line.currencyId == parameters_->goldCurrency.currencyId) {
            return line.amount;
        }
    }
    // A win below the level where coins begin has no gold line, so the video's extra and the
    // reported amount are both zero.
    return 0;
}

void CurrencyTrackerSystem::RVWatchedOnLevelEnd(bool success) {
    if (!success) {
        return;
    }
    rvWatched_ = true;
    // The level's coins are already in the wallet, so only the difference is added. With 12 coins
    // and a multiplier of 3 the extra is 24, for a total of 36.
    const int extra = CollectedCoinAmount() * (parameters_->rvData.rvCoinMultiplier - 1);
    wallet_->AddCurrency(CurrencyIds::COIN, extra, true);
    if (piggyBank_) {
        piggyBank_->TryToAddCurrency(CurrencyIds::COIN, extra);
    }
}

void CurrencyTrackerSystem::LevelDestroyed() {
    // Without a win since the last report there is nothing to send, so a repeated call or a lost
    // level ends here.
    if (!logAnalytic_) {
        return;
    }
    // Rebuilds the total from the level coins, since the video's extra is not stored as a line: 12
    // coins with a watched multiplier of 3 are reported as 36. The starting gift is not part of
    // it.
    int earned = CollectedCoinAmount();
    if (rvWatched_) {
        earned *= parameters_->rvData.rvCoinMultiplier;
    }
    // Cleared even when no analytics were introduced, so a win is not reported late to analytics
    // that arrive afterwards.
    logAnalytic_ = false;
    if (analytics_) {
        analytics_->LevelRewardCollected(earned, rvWatched_, rewardTier_);
    }
}

// An expired provider means no offer. The limit is inclusive: once a win has raised the index from
// 4 to 5, a setting of 5 allows it.
bool CurrencyTrackerSystem::CanShowRVMultiplier() const {
    const auto levels = levelIndex_.lock();
    return levels && levels->LevelIndex() >= parameters_->rvData.levelNumberToActivate;
}

}  // namespace korvel::Plovets::Monetization
