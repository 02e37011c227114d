// Pays a won level: hammers and coins by its difficulty, coins scaled by the tier of time left
// and reduced on the first levels, and the starting gift on the level where coins begin. The
// amounts go into the wallet at once (written to the save file) and the coins are offered to
// the piggy bank; the lines paid stay readable for the success screen until the next win.
#pragma once

#include <memory>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/piggybanksystem/IPiggyBankSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/Monetization/CurrencyTracker/CollectedCurrencyHolder.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystemParameters.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerAnalytics.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerSystem.h"
#include "game/Monetization/CurrencyTracker/LevelRewardTier.h"

namespace korvel::Plovets::Monetization {

class CurrencyTrackerSystem final : public ICurrencyTrackerSystem {
public:
    // Throws std::invalid_argument when the record is not a CurrencyTrackerSystemParameters or
    // the wallet is missing. The piggy bank may be missing: coins are then offered to no one.
    static std::shared_ptr<CurrencyTrackerSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem> piggyBankSystem,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>
            levelIndexProvider);

    CurrencyTrackerSystem(
        std::shared_ptr<CurrencyTrackerSystemParameters> parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
        std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem> piggyBank,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndex);
    CurrencyTrackerSystem(const CurrencyTrackerSystem&) = delete;
    CurrencyTrackerSystem& operator=(const CurrencyTrackerSystem&) = delete;

    void IntroduceAnalytics(std::shared_ptr<ICurrencyTrackerAnalytics> analytics) {
        analytics_ = std::move(analytics);
    }

    // A lost level changes nothing.
    void LevelResulted(const CoreGameplay::LevelParameters& levelParameters,
                       const CoreGameplay::LevelResultParameters& resultParameters) override;
    // Reports the won level's reward once.
    void LevelDestroyed() override;
    // The success screen's multiplier video ended; a watched one adds the extra level coins.
    void RVWatchedOnLevelEnd(bool success);

    // The tier of time left, by the level's clock entry; Big for an untimed level.
    [[nodiscard]] static LevelRewardTier RewardTier(const CoreGameplay::LevelParameters& level,
                                                    float remainingTime);

    [[nodiscard]] const std::vector<CollectedCurrencyHolder>& CollectedCurrencies() const {
        return collected_;
    }
    [[nodiscard]] int RVCoinMultiplier() const { return parameters_->rvData.rvCoinMultiplier; }
    [[nodiscard]] int LevelNumberToStartEarningCoin() const {
        return parameters_->levelNumberToStartEarningCoin;
    }
    // Asked after the won level has raised the index.
    [[nodiscard]] bool CanShowRVMultiplier() const;
    [[nodiscard]] LevelRewardTier LastRewardTier() const { return rewardTier_; }

private:
    // The level's coins without the gift: the first coin line.
    [[nodiscard]] int CollectedCoinAmount() const;

    std::shared_ptr<CurrencyTrackerSystemParameters> parameters_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    std::shared_ptr<korvel::Commons::PiggyBankSystem::IPiggyBankSystem> piggyBank_;
    // Held weakly: the game flow that provides it outlives the tracker only through the features.
    std::weak_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> levelIndex_;
    std::shared_ptr<ICurrencyTrackerAnalytics> analytics_;
    std::vector<CollectedCurrencyHolder> collected_;
    LevelRewardTier rewardTier_ = LevelRewardTier::Big;
    bool rvWatched_ = false;
    bool logAnalytic_ = false;
};

}  // namespace korvel::Plovets::Monetization
