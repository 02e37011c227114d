// A finishing place's rewards paid to the player: currencies into the wallet, lives and
// infinite lives to the lives system. A reward the game does not know is logged by name.
#pragma once

#include <memory>

#include "commons/fakeracesystem/IFakeRaceRewardHandler.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"

namespace korvel::Plovets::Metagame::FakeRace {

class FakeRaceRewardHandler final : public korvel::Commons::FakeRaceSystem::IFakeRaceRewardHandler {
public:
    FakeRaceRewardHandler(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem> wallet,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> lives)
        : wallet_(std::move(wallet)), lives_(std::move(lives)) {}

    void ReceiveReward(
        const korvel::Commons::FakeRaceSystem::FakeRaceRewardDatum& rewardDatum) override;

private:
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem> wallet_;
    std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> lives_;
};

}  // namespace korvel::Plovets::Metagame::FakeRace
