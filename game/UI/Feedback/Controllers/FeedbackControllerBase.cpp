// Holding amounts back on the top bar and asking for bursts.
#include "game/UI/Feedback/Controllers/FeedbackControllerBase.h"

#include "game/UI/Feedback/UIFeedbackUtils.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

// Connects rewards to the top bar and to the spawner callback. Reserve holds an amount back on the
// counter, a burst request describes the icons to fly, and Release gives back one icon's share.
// Reward kinds without a currency id leave the top bar untouched, and an unset view or callback
// turns the matching call into a no-op.
void FeedbackControllerBase::Reserve(PoolableUIType type, int amount) const {
    const auto id = UIFeedbackUtils::CurrencyIdOf(type);
    if (id && topIndicatorsView)
        topIndicatorsView->SetMissingCurrencyForAnimation(*id, amount);
}

void FeedbackControllerBase::Release(const PoolableUISpawner& spawner) const {
    const auto id = UIFeedbackUtils::CurrencyIdOf(spawner.Parameters().type);
    // Also guards the division below against a zero spawn amount.
    if (!id || !topIndicatorsView || spawner.SpawnAmount() <= 0)
        return;
    // Division in float keeps the shares adding up: 100 coins over 8 icons give 12.5 each, where
    // integer division would give 12 and leave 4 held back.
    topIndicatorsView->CurrencyMovedToTopIndicator(
        *id, static_cast<float>(spawner.Parameters().totalAmount) /
                 static_cast<float>(spawner.SpawnAmount()));
}

void FeedbackControllerBase::RequestBurst(
    PoolableUIType type, int totalAmount,
    std::shared_ptr<const PoolableUISpawnerSettings> settings) const {
    if (!createUISpawnerCallback)
        return;
    PoolableUISpawnerParameters parameters;
    parameters.defaultSettings = std::move(settings);
    parameters.type = type;
    parameters.rewardSource = Source();
    parameters.totalAmount = totalAmount;
    createUISpawnerCallback(parameters);
}

// Sets a spawn position and leaves defaultSettings at its initial value, whereas RequestBurst does
// the reverse.
void FeedbackControllerBase::RequestBurstAt(PoolableUIType type, int totalAmount,
                                            engine::Vector3 spawnPos) const {
    if (!createUISpawnerCallback)
        return;
    PoolableUISpawnerParameters parameters;
    parameters.type = type;
    parameters.rewardSource = Source();
    parameters.totalAmount = totalAmount;
    parameters.spawnPos = spawnPos;
    createUISpawnerCallback(parameters);
}

}  // namespace korvel::Plovets::UI::Feedback::Controllers
