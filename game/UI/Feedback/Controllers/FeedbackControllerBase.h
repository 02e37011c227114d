// What every per-flow feedback controller shares: the flow it serves (it acts only on bursts
// of that source), the top bar it holds amounts back on, the way it asks the display panel for
// a burst, and the burst events the panel relays to it (each a no-op unless a flow needs it).
#pragma once

#include <functional>
#include <memory>

#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Feedback/PoolableUISpawner.h"
#include "game/UI/Feedback/PoolableUISpawnerParameters.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

class FeedbackControllerBase {
public:
    using CreateUISpawnerCallback = std::function<void(const PoolableUISpawnerParameters&)>;

    explicit FeedbackControllerBase(RewardSource source) : source_(source) {}
    virtual ~FeedbackControllerBase() = default;
    FeedbackControllerBase(const FeedbackControllerBase&) = delete;
    FeedbackControllerBase& operator=(const FeedbackControllerBase&) = delete;

    void Initialize(std::shared_ptr<ITopIndicatorsView> topIndicators,
                    CreateUISpawnerCallback createUISpawner = {}) {
        topIndicatorsView = std::move(topIndicators);
        createUISpawnerCallback = std::move(createUISpawner);
        OnInitialized();
    }
    [[nodiscard]] RewardSource Source() const { return source_; }

    virtual void CleanUp() {}
    virtual void OnSpawnerCreated(const std::shared_ptr<PoolableUISpawner>&) {}
    virtual void OnSpawnStarted(PoolableUISpawner&) {}
    virtual void OnSpawnCompleted(PoolableUISpawner&) {}
    virtual void MovementStarted(PoolableUISpawner&) {}
    virtual void OnObjectReachedDestination(PoolableUISpawner&) {}
    virtual void OnUISpawnerAnimationCompleted(PoolableUISpawner&) {}
    virtual void OnSpawnerKilled(PoolableUISpawner&) {}

protected:
    virtual void OnInitialized() {}
    [[nodiscard]] bool Serves(const PoolableUISpawner& spawner) const {
        return spawner.GetRewardSource() == source_;
    }
    // Holds `amount` of the kind's currency back on the top bar; kinds it does not count
    // change nothing.
    void Reserve(PoolableUIType type, int amount) const;
    // One landed icon counts its share of the burst in: totalAmount / SpawnAmount.
    void Release(const PoolableUISpawner& spawner) const;
    // A one-burst request of this flow: no second wave, not premium.
    void RequestBurst(PoolableUIType type, int totalAmount,
                      std::shared_ptr<const PoolableUISpawnerSettings> settings = nullptr) const;
    // The same, bursting around a world point rather than the panel's middle.
    void RequestBurstAt(PoolableUIType type, int totalAmount, engine::Vector3 spawnPos) const;

    std::shared_ptr<ITopIndicatorsView> topIndicatorsView;
    CreateUISpawnerCallback createUISpawnerCallback;

private:
    RewardSource source_;
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
