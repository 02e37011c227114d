// Paying a race's rewards.
#include "game/Metagame/FakeRace/FakeRaceRewardHandler.h"

#include <array>
#include <string_view>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::Metagame::FakeRace {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// The reward names that are wallet currencies.
constexpr std::array<std::string_view, 9> kCurrencies = {"coin",
                                                         "gem",
                                                         "hammer",
                                                         "goldenhammer",
                                                         "rvskip",
                                                         "letterindicatorbooster",
                                                         "blockplacerbooster",
                                                         "freezetimebooster",
                                                         "extratimebooster"};

}  // namespace

// Walks the rewards of one place and sends each by its exact name to the wallet or the lives
// system. One that cannot be given is logged and the loop goes on, so the rewards after it are
// still paid.
void FakeRaceRewardHandler::ReceiveReward(
    const korvel::Commons::FakeRaceSystem::FakeRaceRewardDatum& rewardDatum) {
    for (const auto& reward : rewardDatum.rewards) {
        const std::string& name = reward.rewardName;
        bool currency = false;
        // The comparison is exact and case-sensitive: "coin" matches, "Coin" does not and ends up
        // in the log.
        for (const auto known : kCurrencies)
            currency = currency || name == known;
        if (currency && wallet_) {
            (void)wallet_->AddCurrency(name, reward.amount, true);
        } else if (name == "lives" && lives_) {
            lives_->AddLives(reward.amount);
        } else if (name == "infinite_lives" && lives_) {
            lives_->StartInfiniteLivesMode(reward.amount);
        } else {
            // Reached by an unknown name, and also by a known one whose receiver is null: "gem"
            // without a wallet matches neither lives name and lands here.
            DebugWrapper::Log(name + " could not given.");
        }
    }
}

}  // namespace korvel::Plovets::Metagame::FakeRace
