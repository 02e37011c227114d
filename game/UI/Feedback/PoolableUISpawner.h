// One burst of flying reward icons: it places pooled icons one after another around its
// spawn point, then flies them in batches, last-placed first, along its flight paths, and
// reports every step through its events. Every icon goes back to its pool when it lands or
// when the burst is killed. Its routines run on the shared routine host, so closing the
// panel that made it does not stop it; destroying it stops them without a word.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Pools/PoolSystem.h"
#include "game/UI/Feedback/PoolableUISpawnerParameters.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"
#include "game/UI/Feedback/RewardSource.h"

namespace korvel::Plovets::UI::Feedback {

class PoolableUISpawner {
public:
    using Settings = PoolableUISpawnerSettings;
    using Icon = engine::Handle<korvel::Commons::Pool::Extendable::PoolableGameObjectBehaviourBase>;
    // One spawn call places at most this many icons.
    static constexpr int MaxIconsPerSpawn = 50;

    // Icons come from the pools named by the settings' poolableId.
    PoolableUISpawner(PoolableUISpawnerParameters parameters, engine::Transform& parent,
                      std::shared_ptr<const Infrastructure::PoolSystem> pools);
    ~PoolableUISpawner();
    PoolableUISpawner(const PoolableUISpawner&) = delete;
    PoolableUISpawner& operator=(const PoolableUISpawner&) = delete;

    void UpdateSettings(std::shared_ptr<const Settings> value);
    [[nodiscard]] const Settings& CurrentSettings() const { return *settings; }

    // Adds min(totalAmount, 50) icons (at least one) and (re)starts spawning: a restart also
    // places the icons an interrupted spawn had not placed yet. An outer radius rings the new
    // icons around the ones already out.
    void PlaySpawnSequence(int totalAmount, engine::Transform* overrideParent = nullptr,
                           std::optional<float> outerRadius = std::nullopt);
    // Flies every icon out once spawning is over; once per burst.
    void PlayMoveSequence();
    // Ends the burst at once: no landing follows, every icon is back in its pool.
    void KillSpawner();

    [[nodiscard]] int SpawnAmount() const { return spawnAmount; }
    void SetSpawnAmount(int value) { spawnAmount = value; }
    [[nodiscard]] const PoolableUISpawnerParameters& Parameters() const { return parameters; }
    // The amount the burst stands for, when a video has multiplied it after the request.
    void SetTotalAmount(int amount) { parameters.totalAmount = amount; }
    [[nodiscard]] RewardSource GetRewardSource() const { return parameters.rewardSource; }
    [[nodiscard]] const std::vector<Icon>& ActivePooledObjects() const { return activePooledObjects; }
    [[nodiscard]] bool SpawnCompleted() const { return spawnCompleted; }

    engine::Event<PoolableUISpawner&> OnSpawnStarted;
    engine::Event<PoolableUISpawner&> OnSpawnCompleted;
    engine::Event<PoolableUISpawner&> OnMovementStarted;
    engine::Event<PoolableUISpawner&> OnObjectReachedDestination;
    engine::Event<PoolableUISpawner&> OnMovementCompleted;
    engine::Event<PoolableUISpawner&> OnAnimationCompleted;
    engine::Event<PoolableUISpawner&> OnSpawnerKilled;

    // The curve-shaped pause after the current-th icon of spawnAmount.
    [[nodiscard]] float GetSpawnDelay(int current, int spawnAmount) const;
    // The size of the batch after `current` icons have flown, in [1, coinAmountToMove].
    [[nodiscard]] int GetCoinAmountToMove(int current, int totalAmount) const;
    [[nodiscard]] engine::Vector3 GetRandomSpawnOffset(std::optional<float> outerRadius) const;

private:
    [[nodiscard]] const std::vector<engine::Vector3>& GetRandomPath() const;
    void SetupFollowPath();
    engine::Routine PoolableElementsSpawnSequence(engine::Handle<engine::Transform> overrideParent,
                                                  std::optional<float> outerRadius);
    engine::Routine PoolableElementsMoveSequence();
    void Fly(const Icon& icon);
    void Land(const Icon& icon);
    static void StopRoutine(engine::RoutineHandle& handle);

    std::shared_ptr<const Settings> settings;
    PoolableUISpawnerParameters parameters;
    engine::Handle<engine::Transform> parent;
    std::shared_ptr<const Infrastructure::PoolSystem> pools;
    std::vector<engine::Tween> tweens;
    std::vector<Icon> activePooledObjects;
    std::optional<std::vector<std::vector<engine::Vector3>>> followPaths;
    engine::RoutineHandle spawnRoutine;
    engine::RoutineHandle moveRoutine;
    int spawnAmount = 0;
    bool spawnCompleted = false;
};

}  // namespace korvel::Plovets::UI::Feedback
