// Idle coins collected: the whole amount is held back at once. A plain reward spawns and
// flies at once; a reward multiplied by a video spawns its base share, waits for the
// multiplier animation, adds the rest as a second wave ringing the first, then flies all.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"
#include "game/UI/Feedback/Controllers/RewardDisplay.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class IdleCoinGeneratorUIFeedbackController final : public FeedbackControllerBase {
public:
    // The second wave scatters between the spawn radius and this radius.
    static constexpr float SecondWaveOuterRadius = 0.5f;

    IdleCoinGeneratorUIFeedbackController()
        : FeedbackControllerBase(RewardSource::IdleCoinGenerator) {}

    RewardDisplay defaultReward;
    engine::Handle<engine::GameObject> premiumRewardRoot;
    engine::Handle<engine::GameObject> premiumBGImage;
    engine::Handle<engine::Text> premiumRewardText;
    engine::Handle<engine::Text> multiplierText;

    void CleanUp() override;
    void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>& spawner) override;
    void OnSpawnStarted(PoolableUISpawner& spawner) override;
    void OnSpawnCompleted(PoolableUISpawner& spawner) override;
    void OnObjectReachedDestination(PoolableUISpawner& spawner) override;
    void OnUISpawnerAnimationCompleted(PoolableUISpawner& spawner) override;
    void OnSpawnerKilled(PoolableUISpawner& spawner) override;
    // The multiplier animation of a premium reward has ended: the second wave comes.
    void OnMultiplierTextMovementCompleted();

private:
    [[nodiscard]] static int BaseAmount(const PoolableUISpawnerParameters& p) {
        return p.multiplier > 0 ? p.totalAmount / p.multiplier : p.totalAmount;
    }
    void HideDisplays();

    bool isFirstSpawn = true;
    std::weak_ptr<PoolableUISpawner> spawner_;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
