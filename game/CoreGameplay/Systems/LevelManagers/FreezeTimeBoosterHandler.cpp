// Starting, running down and ending a freeze of the level clock.
#include "game/CoreGameplay/Systems/LevelManagers/FreezeTimeBoosterHandler.h"

#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Freezes the level clock when a freeze-time booster is sold and counts the freeze down in Update,
// telling the links and the UI at both ends. The links are kept by reference, so they must outlive
// this object. The subscription captures this and is held as a member, which ends it with the
// handler.
FreezeTimeBoosterHandler::FreezeTimeBoosterHandler(const LevelTimeLinks& linksValue)
    : links(linksValue) {
    boosterPurchased = GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [this](const Boosters::BoosterData& booster) {
            OnBoosterPurchased(booster.type, static_cast<float>(booster.duration));
        });
}

void FreezeTimeBoosterHandler::OnBoosterPurchased(Boosters::BoosterType type, float duration) {
    if (type != Boosters::BoosterType::FreezeTime)
        return;
    frozen = true;
    freezeTimeDuration = duration;
    remainingFreezeTime = duration;
    if (links.levelFreezeTimeStatusChanged)
        links.levelFreezeTimeStatusChanged(true);
    if (links.boosterFreezeTimeStatusUpdate)
        links.boosterFreezeTimeStatusUpdate(true);
    if (ui != nullptr) {
        ui->FreezeTimeStatusChanged(true);
        ui->FreezeRemainingTimeUpdated(remainingFreezeTime, freezeTimeDuration);
    }
}

// The UI hears the new time before the end is tested, so its last value can be negative: 0.01 left
// and a 0.016 frame give -0.006. The flag drops before the callbacks, which therefore see the
// clock as running.
void FreezeTimeBoosterHandler::Update(float deltaTime) {
    if (!frozen)
        return;
    remainingFreezeTime -= deltaTime;
    if (ui != nullptr)
        ui->FreezeRemainingTimeUpdated(remainingFreezeTime, freezeTimeDuration);
    if (remainingFreezeTime > 0.0f)
        return;
    frozen = false;
    if (links.levelFreezeTimeStatusChanged)
        links.levelFreezeTimeStatusChanged(false);
    if (ui != nullptr)
        ui->FreezeTimeStatusChanged(false);
    if (links.boosterFreezeTimeStatusUpdate)
        links.boosterFreezeTimeStatusUpdate(false);
}

// Ends the freeze without calling the links or the UI, unlike the run-down in Update.
void FreezeTimeBoosterHandler::Lift() {
    frozen = false;
    remainingFreezeTime = 0.0f;
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
