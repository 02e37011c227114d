// Tells the race of the player's level results: a won level is progress, a lost one a failure.
#pragma once

#include <memory>

#include "commons/fakeracesystem/IFakeRaceSuccessEvaluator.h"
#include "commons/fakeracesystem/IFakeRaceSystem.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Metagame::FakeRace {

class FakeRaceSuccessEvaluator final
    : public korvel::Commons::FakeRaceSystem::IFakeRaceSuccessEvaluator {
public:
    // Hears every level result from here on.
    void Initialize(
        std::weak_ptr<korvel::Commons::FakeRaceSystem::IFakeRaceSystem> raceSystem) override {
        levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
            [raceSystem](const CoreGameplay::LevelParameters&,
                         const CoreGameplay::LevelResultParameters& result) {
                auto race = raceSystem.lock();
                if (!race)
                    return;
                if (result.success)
                    race->IncrementPlayerProgress();
                else
                    race->PlayerFailed();
            });
    }

private:
    engine::Subscription levelResulted_;
};

}  // namespace korvel::Plovets::Metagame::FakeRace
