// Holds from a won level's result, when its 1-based number compares with the
// threshold as the comparer says, until that level is destroyed.
#pragma once

#include "commons/conditionalevents/GameStateQueryBase.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Triggers {

// Remembers the latest level result through two event subscriptions and compares it only when
// asked. StartListening makes the subscriptions and StopListening drops them; in between, the
// callbacks write the success flag and level number that IsValid reads.
class LevelSuccessCheckQuery final : public korvel::Commons::ConditionalEvents::GameStateQueryBase {
public:
    LevelSuccessCheckQuery(korvel::Commons::ConditionalEvents::ComparerType comparer, int threshold)
        : GameStateQueryBase(std::to_string(threshold), comparer), expectedValue(threshold) {}

    void StartListening() override {
        resulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
            [this](const CoreGameplay::LevelParameters& level,
                   const CoreGameplay::LevelResultParameters& result) {
                // A lost level overwrites an earlier win with false. Both fields are set together,
                // so the number belongs to the same result as the flag.
                hasSuccess = result.success;
                // The event's index is zero-based: winning index 4 stores 5, which meets an Equal
                // threshold of 5.
                realValue = level.levelIndex + 1;
            });
        destroyed_ = CoreGameplay::GameplayEvents::OnLevelDestroyed.SubscribeScoped(
            [this] { hasSuccess = false; });
    }
    // Only the subscriptions go; a success already recorded stays until Reset.
    void StopListening() override {
        resulted_.Reset();
        destroyed_.Reset();
    }
    [[nodiscard]] bool IsValid() const override {
        return hasSuccess &&
               korvel::Commons::ConditionalEvents::Satisfies(realValue, comparer, expectedValue);
    }
    // The level number is kept, but the query cannot hold again until another win is reported or
    // it is forced.
    void Reset() override { hasSuccess = false; }
    void ForceValid() override { hasSuccess = true; }
    [[nodiscard]] std::string Name() const override { return "AtSuccessLevelNumber"; }
    [[nodiscard]] std::string Debug() const override {
        return Name() + " => " + (IsValid() ? "True" : "False") + " CL " +
               std::to_string(realValue) + " " +
               std::string(korvel::Commons::ConditionalEvents::ComparerName(comparer)) + " TL " +
               std::to_string(expectedValue);
    }

private:
    bool hasSuccess = false;
    int realValue = 0;
    int expectedValue;
    engine::Subscription resulted_;
    engine::Subscription destroyed_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Triggers
