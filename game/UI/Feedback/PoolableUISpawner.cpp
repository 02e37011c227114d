// Spawning, batching and flying one burst of reward icons.
#include "game/UI/Feedback/PoolableUISpawner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "commons/Jobs/JobManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tweens.h"
#include "game/Gameflow/GameFx/CurrencyCollectionFxArgs.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"

namespace korvel::Plovets::UI::Feedback {

using Gameflow::GameFx::CurrencyCollectionFxArgs;
using Gameflow::GameFx::GameFxEvents;
using Gameflow::GameFx::RaiseFxEvent;

// Stores what it is given and starts nothing. Null settings or pools are accepted here;
// PlaySpawnSequence is where they throw.
PoolableUISpawner::PoolableUISpawner(PoolableUISpawnerParameters parameters_,
                                     engine::Transform& parent_,
                                     std::shared_ptr<const Infrastructure::PoolSystem> pools_)
    : settings(parameters_.defaultSettings),
      parameters(std::move(parameters_)),
      parent(parent_),
      pools(std::move(pools_)) {}

PoolableUISpawner::~PoolableUISpawner() {
    // The routines and tweens point back at this burst: they must not outlive it.
    StopRoutine(spawnRoutine);
    StopRoutine(moveRoutine);
    for (engine::Tween& tween : tweens)
        tween.Kill();
}

void PoolableUISpawner::StopRoutine(engine::RoutineHandle& handle) {
    if (handle) {
        try {
            engine::Routines::Stop(handle);
        } catch (const std::logic_error&) {
            // No engine any more: nothing runs.
        }
    }
    handle = {};
}

void PoolableUISpawner::UpdateSettings(std::shared_ptr<const Settings> value) {
    settings = std::move(value);
}

// Adds to the burst instead of restarting it. The cap applies per call, and 0 or a negative amount
// still counts as one icon. If 5 were asked for, 3 are listed and a call adds 4, the running
// routine is stopped, spawnAmount becomes 9 and the new routine makes 9 - 3 = 6.
void PoolableUISpawner::PlaySpawnSequence(int totalAmount, engine::Transform* overrideParent,
                                          std::optional<float> outerRadius) {
    if (!settings)
        throw std::logic_error("[PoolableUISpawner] a burst was started without settings");
    if (!pools)
        throw std::logic_error("[PoolableUISpawner] a burst was started without the icon pools");
    const int n = std::min(totalAmount, MaxIconsPerSpawn);
    spawnAmount += n > 1 ? n : 1;
    StopRoutine(spawnRoutine);
    spawnRoutine = engine::Routines::Start(
        korvel::Commons::Jobs::JobManager::Instance(),
        PoolableElementsSpawnSequence(engine::Handle<engine::Transform>(overrideParent),
                                      outerRadius));
}

// May be called while icons are still being spawned, as the routine waits for that to finish. A
// repeated call replaces the running routine, so two never launch the same icons side by side.
void PoolableUISpawner::PlayMoveSequence() {
    StopRoutine(moveRoutine);
    moveRoutine = engine::Routines::Start(korvel::Commons::Jobs::JobManager::Instance(),
                                          PoolableElementsMoveSequence());
}

// Ends the burst at whatever stage it is. Routines and tweens stop before the icons are recycled,
// so none goes on moving an icon the pool has given out again. The event comes last, since the
// panel lets go of the burst in answer to it.
void PoolableUISpawner::KillSpawner() {
    StopRoutine(spawnRoutine);
    StopRoutine(moveRoutine);
    for (engine::Tween& tween : tweens)
        tween.Kill();
    std::vector<Icon> out = std::exchange(activePooledObjects, {});
    for (const Icon& icon : out) {
        if (icon)
            icon->SelfRecycle();
    }
    OnSpawnerKilled.Raise(*this);
}

float PoolableUISpawner::GetSpawnDelay(int current, int count) const {
    const float t = static_cast<float>(current + 1) / static_cast<float>(count);
    return settings->spawnCurve.Evaluate(t) * settings->initialDelayForSpawn;
}

// Sizes the next batch from how many icons were sent so far. With 10 icons, coinAmountToMove 4 and
// a curve that returns its input, the batches are 1, 1, 1, 2, 2, 3: at the fourth, 3 are gone and
// 4/10 * 4 = 1.6 rounds to 2.
int PoolableUISpawner::GetCoinAmountToMove(int current, int totalAmount) const {
    const float t = static_cast<float>(current + 1) / static_cast<float>(totalAmount);
    const double x = static_cast<double>(settings->moveCurve.Evaluate(t)) *
                     static_cast<double>(settings->coinAmountToMove);
    // Halves go to the even neighbour (the default rounding mode).
    const int rounded = static_cast<int>(std::nearbyint(x));
    // The lower bound of 1 lets the move loop end, as a batch of 0 would never lower its index.
    // The inner max keeps the bounds in order when coinAmountToMove is below 1.
    return std::clamp(rounded, 1, std::max(1, settings->coinAmountToMove));
}

// Without outerRadius the offset lies in a disc of spawnRadius, with it in the ring between the
// two radii. A draw of (0.3, 0.4) has length 0.5 and gives direction (0.6, 0.8); at distance 10
// the offset is (6, 8). A draw almost at the centre has no usable direction and gives no offset.
engine::Vector3 PoolableUISpawner::GetRandomSpawnOffset(std::optional<float> outerRadius) const {
    if (!outerRadius) {
        const engine::Vector2 inside = engine::Random::insideUnitCircle();
        return engine::Vector3(inside.x, inside.y, 0.0f) * settings->spawnRadius;
    }
    engine::Vector3 direction(engine::Random::Range(-1.0f, 1.0f),
                              engine::Random::Range(-1.0f, 1.0f), 0.0f);
    const float length = direction.magnitude();
    direction = length > 1e-5f ? direction * (1.0f / length) : engine::Vector3::zero();
    return direction * engine::Random::Range(settings->spawnRadius, *outerRadius);
}

const std::vector<engine::Vector3>& PoolableUISpawner::GetRandomPath() const {
    if (!followPaths || followPaths->empty()) {
        throw std::logic_error("[PoolableUISpawner] settings for pool '" + settings->poolableId +
                               "' have no flight path");
    }
    const int count = static_cast<int>(followPaths->size());
    const int index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
    return (*followPaths)[static_cast<std::size_t>(index)];
}

// Fixes the waypoints' positions once per burst, at its first move; waypoints that shift later do
// not change the flights.
void PoolableUISpawner::SetupFollowPath() {
    followPaths.emplace();
    for (const PathContainer& container : settings->pathContainers) {
        std::vector<engine::Vector3> points;
        for (const auto& waypoint : container.path) {
            if (waypoint)
                points.push_back(waypoint->position());
        }
        followPaths->push_back(std::move(points));
    }
}

engine::Routine PoolableUISpawner::PoolableElementsSpawnSequence(
    engine::Handle<engine::Transform> overrideParent, std::optional<float> outerRadius) {
    OnSpawnStarted.Raise(*this);
    spawnCompleted = false;
    engine::Transform* iconParent = overrideParent ? overrideParent.Get() : parent.Get();
    const int count = spawnAmount - static_cast<int>(activePooledObjects.size());
    const CurrencyCollectionFxArgs spawned(settings->type, CurrencyCollectionFxArgs::State::Spawned);
    RaiseFxEvent(GameFxEvents::UiCurrencyCollectionUpdate, &spawned);
    for (int i = 0; i < count; ++i) {
        // A zero spawn position counts as not given and falls back to the parent's position.
        engine::Vector3 base = parameters.spawnPos;
        if (base == engine::Vector3::zero() && parent)
            base = parent->position();
        const engine::Vector3 offset = GetRandomSpawnOffset(outerRadius);
        Icon icon = pools->Pool(settings->poolableId).NextPoolable();
        if (icon) {
            icon->transform().SetParent(iconParent, true);
            icon->transform().SetPosition(i == 0 ? base : base + offset);
            icon->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            activePooledObjects.push_back(icon);
        }
        if (settings->initialDelayForSpawn > 0.0f)
            co_await engine::WaitForSeconds(GetSpawnDelay(i + 1, count));
    }
    // Cleared before the listeners run: one of them may kill the burst, and StopRoutine must not
    // then stop this routine from inside.
    spawnRoutine = {};
    OnSpawnCompleted.Raise(*this);
    spawnCompleted = true;
}

engine::Routine PoolableUISpawner::PoolableElementsMoveSequence() {
    float elapsed = 0.0f;
    while (!spawnCompleted) {
        // Time spent waiting for the spawn counts towards the pause: of a 0.5 s pause, 0.3 s
        // remain after 0.2 s here, and none after 0.8 s.
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForFrame();
    }
    if (!followPaths)
        SetupFollowPath();
    const float pause = engine::Random::Range(settings->minDelayBeforeMovement,
                                              settings->maxDelayBeforeMovement);
    const float wait = std::max(pause - elapsed, 0.0f);
    if (wait > 0.0f)
        co_await engine::WaitForSeconds(wait);
    OnMovementStarted.Raise(*this);
    const int total = static_cast<int>(activePooledObjects.size());
    int moved = 0;
    // Icons leave from the back of the list. Land erases landed ones during the waits, and as
    // those sit above i, the lower indexes still point at icons not yet sent.
    int i = total - 1;
    while (i >= 0) {
        const int batch = GetCoinAmountToMove(moved, total);
        moved += batch;
        for (int k = 0; k < batch; ++k) {
            const int index = i - k;
            if (index < 0)
                break;
            Fly(activePooledObjects[static_cast<std::size_t>(index)]);
        }
        i -= batch;
        co_await engine::WaitForSeconds(
            engine::Random::Range(settings->minDelayForNextCurrencyMovement,
                                  settings->maxDelayForNextCurrencyMovement));
    }
    // Land shortens the list, so the completion events below wait for the last landing.
    while (!activePooledObjects.empty())
        co_await engine::WaitForFrame();
    // This routine ends here by itself: the kill below must not stop it from inside.
    moveRoutine = {};
    OnMovementCompleted.Raise(*this);
    OnAnimationCompleted.Raise(*this);
    KillSpawner();
}

void PoolableUISpawner::Fly(const Icon& icon) {
    if (!icon)
        return;
    // A lone icon flies for a fixed second; the range in the settings is for larger bursts.
    const float duration =
        spawnAmount == 1
            ? 1.0f
            : engine::Random::Range(settings->minMoveDuration, settings->maxMoveDuration);
    engine::Tween tween =
        engine::Tweens::Path(icon->transform(), GetRandomPath(), duration, false, 10);
    tween.SetEase(settings->movementEase).SetTarget(icon).OnComplete([this, icon] { Land(icon); });
    tweens.push_back(tween);
}

// Listeners are told while the icon is still listed. If one of them kills the burst, the list is
// emptied and the icon recycled there, so the lookup keeps it from being recycled twice.
void PoolableUISpawner::Land(const Icon& icon) {
    const CurrencyCollectionFxArgs collected(settings->type,
                                             CurrencyCollectionFxArgs::State::Collected);
    RaiseFxEvent(GameFxEvents::UiCurrencyCollectionUpdate, &collected);
    OnObjectReachedDestination.Raise(*this);
    auto it = std::find(activePooledObjects.begin(), activePooledObjects.end(), icon);
    if (it != activePooledObjects.end()) {
        activePooledObjects.erase(it);
        if (icon)
            icon->SelfRecycle();
    }
}

}  // namespace korvel::Plovets::UI::Feedback
