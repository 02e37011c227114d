// A lives system that plays no part but counts the infinite-lives time it was granted.
#pragma once

#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"

namespace game_test {

// Answers each query with a fixed value and ignores level, refill and purchase calls, so a level
// may start at any time and only the infinite-lives grants change its state.
class RecordingLives final
    : public korvel::Plovets::CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem {
public:
    // Grants add up and nothing counts them down: 60 then 30 leaves 90, the total granted rather
    // than the time left.
    void StartInfiniteLivesMode(int duration) override { infiniteSeconds += duration; }
    bool CanStartLevel() const override { return true; }
    void LevelStarted() override {}
    void AddLives(int) override {}
    // Equals MaxLives, so lives read as full even after AddLives or a level's result.
    int CurrentLives() const override { return 5; }
    bool CanRefillOneLifeWithRV() const override { return false; }
    bool CanPurchaseOneLife() const override { return false; }
    int OneLifeCost() const override { return 0; }
    int AllLivesCost() const override { return 0; }
    float TimerRemainingSeconds() const override { return 0; }
    int MaxLives() const override { return 5; }
    bool IsContinueButtonVisibleOnLifeLossWarningPopup() const override { return false; }
    void LevelResulting(const korvel::Plovets::CoreGameplay::LevelResultParameters&) override {}
    void WatchRewardedVideo() override {}
    // The callback is dropped uncalled, so the caller hears neither success nor failure.
    void PurchaseOneLife(PurchaseCallback) override {}
    void PurchaseAllLives(PurchaseCallback) override {}
    void LevelDestroyed() override {}
    int infiniteSeconds = 0;
};

}  // namespace game_test
