// The player's lives as the level flow, the game flow, the developer menu and the
// monetization and meta areas hold them.
#pragma once

#include <functional>

#include "game/CoreGameplay/LevelResultParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class IPlayerLivesSystem {
public:
    // (lives granted, whether the purchase went through)
    using PurchaseCallback = std::function<void(int amount, bool success)>;

    virtual ~IPlayerLivesSystem() = default;
    // The count never blocks play: a level may always start.
    virtual bool CanStartLevel() const = 0;
    virtual void LevelStarted() = 0;
    // Refills every life, then grants an infinite period of `duration` seconds.
    virtual void StartInfiniteLivesMode(int duration) = 0;
    virtual void AddLives(int amount) = 0;
    virtual int CurrentLives() const = 0;
    virtual bool CanRefillOneLifeWithRV() const = 0;
    virtual bool CanPurchaseOneLife() const = 0;
    virtual int OneLifeCost() const = 0;
    virtual int AllLivesCost() const = 0;
    // Seconds left until the next life; -1 when no refill runs.
    virtual float TimerRemainingSeconds() const = 0;
    virtual int MaxLives() const = 0;
    virtual bool IsContinueButtonVisibleOnLifeLossWarningPopup() const = 0;
    virtual void LevelResulting(const LevelResultParameters& result) = 0;
    virtual void WatchRewardedVideo() = 0;
    virtual void PurchaseOneLife(PurchaseCallback onDone) = 0;
    virtual void PurchaseAllLives(PurchaseCallback onDone) = 0;
    virtual void LevelDestroyed() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
