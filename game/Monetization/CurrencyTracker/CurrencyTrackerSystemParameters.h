// Settings record of the currency tracker: what a won level pays in coins and hammers, by its
// difficulty, by how much of a timed level's clock was left, less on the first levels, and the
// one-off starting gift on the level where coins begin.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/Currency.h"

namespace korvel::Plovets::Monetization {

// The success screen's video that multiplies the level's coins.
struct CurrencyTrackerSystemRVData {
    int rvCoinMultiplier = 2;
    // First level number (1-based) whose success screen offers it.
    int levelNumberToActivate = 10;

    template <class V>
    void Fields(V& v) {
        v("rvCoinMultiplier", rvCoinMultiplier);
        v("levelNumberToActivate", levelNumberToActivate);
    }
};

// Percent of the level's coins paid in the Medium and Small tiers.
struct TimeLimitedLevelsRewardMultiplier {
    int firstThresholdReward = 100;
    int secondThresholdReward = 100;

    template <class V>
    void Fields(V& v) {
        v("firstThresholdReward", firstThresholdReward);
        v("secondThresholdReward", secondThresholdReward);
    }
};

struct TimeLimitedLevelsRewardData {
    TimeLimitedLevelsRewardMultiplier rewardData;

    template <class V>
    void Fields(V& v) {
        v("rewardData", rewardData);
    }
};

// Levels numbered below levelToStopPenalty pay penaltyPercent of their coins.
struct PenaltyData {
    int levelToStopPenalty = 0;
    int penaltyPercent = 100;

    template <class V>
    void Fields(V& v) {
        v("levelToStopPenalty", levelToStopPenalty);
        v("penaltyPercent", penaltyPercent);
    }
};

struct PenalizedLevelsData {
    PenaltyData penaltyData;

    template <class V>
    void Fields(V& v) {
        v("penaltyData", penaltyData);
    }
};

class CurrencyTrackerSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.CurrencyTrackerSystemParameters";

    korvel::Commons::MultipleCurrencySystem::CurrencyReference goldCurrency;
    int goldAmountPerLevel = 10;
    // Coin factor on Hard and VeryHard levels.
    int goldHardLevelMultiplier = 3;
    int coinStartingGift = 500;
    // Level numbers are 1-based.
    int levelNumberToStartEarningCoin = 0;
    korvel::Commons::MultipleCurrencySystem::CurrencyReference hammerCurrency;
    int hammerAmountPerLevel = 1;
    int hammerHardLevelMultiplier = 1;
    int levelNumberToStartEarningHammer = 0;
    CurrencyTrackerSystemRVData rvData;
    TimeLimitedLevelsRewardData timeLimitedLevelsRewardData;
    PenalizedLevelsData penalizedLevelsData;

    template <class V>
    void Fields(V& v) {
        v("goldCurrency", goldCurrency);
        v("goldAmountPerLevel", goldAmountPerLevel);
        v("goldHardLevelMultiplier", goldHardLevelMultiplier);
        v("coinStartingGift", coinStartingGift);
        v("levelNumberToStartEarningCoin", levelNumberToStartEarningCoin);
        v("hammerCurrency", hammerCurrency);
        v("hammerAmountPerLevel", hammerAmountPerLevel);
        v("hammerHardLevelMultiplier", hammerHardLevelMultiplier);
        v("levelNumberToStartEarningHammer", levelNumberToStartEarningHammer);
        v("rvData", rvData);
        v("timeLimitedLevelsRewardData", timeLimitedLevelsRewardData);
        v("penalizedLevelsData", penalizedLevelsData);
    }
};

}  // namespace korvel::Plovets::Monetization
