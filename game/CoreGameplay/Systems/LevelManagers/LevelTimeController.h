// The clock of a timed level (time limit above 0): counts down in game time while a phase is
// played, drives the clock bar, writes the whole seconds left into the saved level record at
// a fixed interval, and when the time has run out offers extra time before the level fails.
// Popups pause it, a tutorial holds it on listed levels, a freeze-time booster stops it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/CoreGameplay/Systems/LevelManagers/FreezeTimeBoosterHandler.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelTimeController.h"
#include "game/CoreGameplay/Systems/LevelManagers/IRemainingTimeIndicator.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeControllerSettings.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeLinks.h"
#include "game/Data/LevelTimeDatum.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelTimeController final : public ILevelTimeController {
public:
    // Throws ArgumentOutOfRangeException naming intervalToUpdateTimePersistence when it is not
    // a positive number of seconds. onPlayerRejectExtraTimeOffer ends the level as a failure.
    LevelTimeController(LevelTimeControllerSettings settings,
                        ILevelDataPersistenceController& persistenceController,
                        LevelTimeLinks links, std::function<void()> onPlayerRejectExtraTimeOffer);
    LevelTimeController(const LevelTimeController&) = delete;
    LevelTimeController& operator=(const LevelTimeController&) = delete;

    // The collaborators below are long-lived and must outlive their registration; null
    // removes one.
    void IntroduceAnalytics(ICoreAnalytics* analytics) { pvAnalytics = analytics; }
    void SetTimeIndicator(IRemainingTimeIndicator* indicator) { timeIndicator = indicator; }
    // Whether a tutorial runs now; the game flow, which owns the tutorials, gives it once they
    // exist.
    void SetTutorialQuery(std::function<bool()> hasActiveTutorial) {
        links.hasActiveTutorial = std::move(hasActiveTutorial);
    }
    // Hands the view this clock at once.
    void SetExtraTimeOfferView(IExtraTimeOfferView* view);

    // A level was created; datum null or with a limit of 0 or less makes it untimed. A timed
    // level starts from the record's time left.
    void LevelCreated(const Data::LevelTimeDatum* datum);
    void SetStagePlaying(bool playing) { stagePlaying = playing; }
    void PauseTimer(bool pause);
    void Update(float deltaTime);
    // The level has a result: the clock stops for good and any freeze is lifted.
    void LevelEnded();

    void WatchRewardedVideo() override;
    void PurchaseTime(std::function<void(bool)> onDone) override;
    void RejectExtraTimeOffer() override;
    bool CanWatchRVToGetExtraTime() const override {
        return settings.offerSettings.CanWatchRvToGetExtraTime();
    }
    bool CanPurchaseExtraTime() const override {
        return settings.offerSettings.CanPurchaseExtraTime();
    }
    int ExtraTimePrice() const override { return settings.offerSettings.Price(); }
    int ExtraTimeDuration() const override { return settings.offerSettings.Duration(); }

    FreezeTimeBoosterHandler& BoosterHandler() { return boosterHandler; }
    float RemainingTime() const { return remainingTime; }
    void SetRemainingTime(float seconds) { remainingTime = seconds; }
    bool IsTimed() const { return levelTimeDatum && levelTimeDatum->timeLimit > 0; }

private:
    void OnWatchedRV(bool success);
    void RaiseStatus(bool isActive, int remaining) const;

    LevelTimeControllerSettings settings;
    ILevelDataPersistenceController& persistenceController;
    LevelTimeLinks links;
    std::function<void()> onPlayerRejectExtraTimeOffer;
    FreezeTimeBoosterHandler boosterHandler;
    std::set<std::string, std::less<>> levelsToPauseTimer;

    ICoreAnalytics* pvAnalytics = nullptr;
    IRemainingTimeIndicator* timeIndicator = nullptr;
    IExtraTimeOfferView* extraTimeOfferView = nullptr;

    std::optional<Data::LevelTimeDatum> levelTimeDatum;
    float remainingTime = 0.0f;
    std::optional<int> lastSavedSecond;
    bool stagePlaying = false;
    bool paused = false;
    bool extraTimeShown = false;
    bool levelEnded = false;
    bool pauseTimerWhileTutorial = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
