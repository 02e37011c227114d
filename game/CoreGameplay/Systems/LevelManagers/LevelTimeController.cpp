// The level clock's count-down, pause, save interval and extra-time offer.
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeController.h"

#include <cmath>
#include <limits>
#include <utility>

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

namespace {

// Whole seconds shown for a time left: rounded up, never below 0.
int WholeSecondsLeft(float remaining) {
    // Rounding up keeps a started second on display until it is used up: 4.0 shows 4, 3.2 also
    // shows 4, and 0.1 still shows 1.
    double up = std::ceil(static_cast<double>(remaining));
    // Written as a negation so that NaN also ends here; a plain up <= 0.0 would let it through to
    // the cast.
    if (!(up > 0.0))
        return 0;
    // Converting a double beyond the int range is undefined, so large values stop at the int
    // maximum.
    if (up >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(up);
}

// Halves go to the even neighbour, as the clock's status effect expects.
int RoundHalfToEven(float value) {
    // In the default rounding mode nearbyint takes 2.5 to 2 and 3.5 to 4, where std::round would
    // give 3 and 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

// The parameters are moved from first, so boosterHandler and levelsToPauseTimer are built from the
// members settings and links. This relies on those two being declared earlier in the class.
LevelTimeController::LevelTimeController(LevelTimeControllerSettings settingsValue,
                                         ILevelDataPersistenceController& persistence,
                                         LevelTimeLinks linksValue, std::function<void()> onReject)
    : settings(std::move(settingsValue)),
      persistenceController(persistence),
      links(std::move(linksValue)),
      onPlayerRejectExtraTimeOffer(std::move(onReject)),
      boosterHandler(links),
      levelsToPauseTimer(settings.levelNamesToPauseTimerWhileTutorialInProgress.begin(),
                         settings.levelNamesToPauseTimerWhileTutorialInProgress.end()) {
    // Update takes the seconds modulo this interval, so a zero would be a division by zero there.
    if (settings.intervalToUpdateTimePersistence <= 0) {
        throw Commons::ArgumentOutOfRangeException(
            "[LevelTimeController] the interval between saves of the remaining time must be a "
            "positive number of seconds, got " +
                std::to_string(settings.intervalToUpdateTimePersistence),
            "intervalToUpdateTimePersistence");
    }
}

void LevelTimeController::SetExtraTimeOfferView(IExtraTimeOfferView* view) {
    extraTimeOfferView = view;
    if (view != nullptr)
        view->SetTimeController(*this);
}

// Resets what belongs to one level. stagePlaying is left alone, because the stage controller
// switches it around each phase.
void LevelTimeController::LevelCreated(const Data::LevelTimeDatum* datum) {
    levelTimeDatum.reset();
    if (datum != nullptr)
        levelTimeDatum = *datum;
    paused = false;
    extraTimeShown = false;
    levelEnded = false;
    // Without this, a new level whose first due second equals the last one saved in the previous
    // level would skip that save.
    lastSavedSecond.reset();
    boosterHandler.LevelCreated();
    // The name is looked up once per level, so Update has only a flag to test in each frame.
    pauseTimerWhileTutorial = datum != nullptr && levelsToPauseTimer.contains(datum->levelName);
    if (!IsTimed()) {
        if (timeIndicator != nullptr)
            timeIndicator->Hide();
        return;
    }
    // The record must already hold this level's time: the saved value is used as it is, with no
    // fallback to timeLimit.
    float saved = persistenceController.LevelPersistence().timeLeft;
    remainingTime = saved;
    if (timeIndicator != nullptr) {
        timeIndicator->Setup(static_cast<int>(saved), levelTimeDatum->firstThreshold,
                             levelTimeDatum->secondThreshold);
    }
}

void LevelTimeController::Update(float deltaTime) {
    if (paused || levelEnded || !stagePlaying || !IsTimed())
        return;
    // The freeze is advanced before it is queried, so the answer below is the one for this frame.
    boosterHandler.Update(deltaTime);
    if (boosterHandler.IsTimeFrozen())
        return;
    const int timeLimit = levelTimeDatum->timeLimit;
    // Expiry is noticed one update after the time drops below 0: 0.01 minus a step of 0.02 gives
    // -0.01 and shows 0, and the next call makes the offer. Exactly 0 still counts as running.
    if (remainingTime < 0.0f) {
        // Holds the clock while the offer is open, so the view, the event and the status fire once
        // per offer. After a failed video or purchase the flag is cleared with the time still
        // below 0, and the next update offers again.
        if (extraTimeShown)
            return;
        extraTimeShown = true;
        if (extraTimeOfferView != nullptr)
            extraTimeOfferView->TimeEnded();
        if (links.levelTimeRunOut)
            links.levelTimeRunOut();
        RaiseStatus(false, 0);
        return;
    }
    // Tested after expiry, so a tutorial can hold the count-down but not an offer that is already
    // due.
    if (pauseTimerWhileTutorial && links.hasActiveTutorial && links.hasActiveTutorial())
        return;
    remainingTime -= deltaTime;
    const int seconds = WholeSecondsLeft(remainingTime);
    if (timeIndicator != nullptr)
        timeIndicator->OnTimerTick(remainingTime, seconds, timeLimit);
    RaiseStatus(true, seconds);
    // The saved value only changes once per whole second, so one write per interval second is
    // enough; writing in every frame of that second would rewrite the save file ~60 times.
    if (seconds % settings.intervalToUpdateTimePersistence == 0 && seconds != lastSavedSecond) {
        // With an interval of 5, a time of 9.98 rounds up to 10 and is saved; 9.5 is 10 again and
        // is skipped; the next save comes at 5.
        lastSavedSecond = seconds;
        persistenceController.LevelPersistence().timeLeft = static_cast<float>(seconds);
        persistenceController.SerializePersistence();
    }
}

void LevelTimeController::PauseTimer(bool pause) {
    if (!IsTimed())
        return;
    RaiseStatus(!pause, RoundHalfToEven(remainingTime));
    // A flag and not a count: one PauseTimer(false) resumes the clock however many pauses came
    // before it.
    paused = pause;
    if (timeIndicator != nullptr)
        timeIndicator->UpdatePauseState(pause);
}

void LevelTimeController::LevelEnded() {
    // Cleared again only by LevelCreated. Until then Update does nothing and a rejected offer is
    // ignored.
    levelEnded = true;
    boosterHandler.LevelEnded();
}

void LevelTimeController::WatchRewardedVideo() {
    if (!links.showExtraTimeVideo) {
        // A missing video service is handled as an unwatched video, so the offer view still gets
        // its answer.
        OnWatchedRV(false);
        return;
    }
    // The answer may arrive later and uses this object, so the clock has to exist until then.
    links.showExtraTimeVideo([this](bool success) { OnWatchedRV(success); });
}

void LevelTimeController::OnWatchedRV(bool success) {
    if (success) {
        if (extraTimeOfferView != nullptr)
            extraTimeOfferView->RewardedVideoWatched(true);
        // The overrun is kept: -0.01 plus an offer of 30 seconds leaves 29.99.
        remainingTime += static_cast<float>(settings.offerSettings.duration);
        if (pvAnalytics != nullptr)
            pvAnalytics->ExtraTimeUsed();
    } else if (extraTimeOfferView != nullptr) {
        extraTimeOfferView->RewardedVideoWatched(false);
    }
    extraTimeShown = false;
}

void LevelTimeController::PurchaseTime(std::function<void(bool)> onDone) {
    const int price = settings.offerSettings.price;
    // An empty canAffordCoins link counts as not affordable, so the purchase is refused and no
    // coins are taken.
    if (links.canAffordCoins && links.canAffordCoins(price)) {
        if (links.spendCoins)
            links.spendCoins(price);
        if (pvAnalytics != nullptr)
            pvAnalytics->ExtraTimeUsed();
        if (onDone)
            onDone(true);
        remainingTime += static_cast<float>(settings.offerSettings.duration);
    } else if (onDone) {
        onDone(false);
    }
    extraTimeShown = false;
}

void LevelTimeController::RejectExtraTimeOffer() {
    if (levelEnded)
        return;
    // Set before the callback, which ends the level as failed, so a second rejection cannot fail
    // it twice.
    levelEnded = true;
    if (onPlayerRejectExtraTimeOffer)
        onPlayerRejectExtraTimeOffer();
}

void LevelTimeController::RaiseStatus(bool isActive, int remaining) const {
    if (links.limitedTimeStatusUpdated) {
        // Reads levelTimeDatum unchecked, so callers must have passed IsTimed first, as Update and
        // PauseTimer do.
        links.limitedTimeStatusUpdated(isActive, remaining, levelTimeDatum->timeLimit);
    }
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
