// A countdown whose start time is saved, so it goes on across restarts and
// is measured against a UTC clock.
#pragma once

#include <cmath>

#include "commons/timersystem/CountdownTimer.h"
#include "commons/timersystem/PersistentTimerRecord.h"
#include "commons/timersystem/WholeSeconds.h"

namespace korvel::Commons::TimerSystem {

class PersistentTimer final : public CountdownTimer {
public:
    PersistentTimer(std::string id, float duration, bool obsolete, EndCallback callback,
                    ProgressCallback percentCallback, SecondsCallback secondCallback,
                    bool removeOnFinished)
        : CountdownTimer(std::move(id), duration, obsolete, std::move(callback),
                         std::move(percentCallback), std::move(secondCallback)),
          RemoveOnFinished(removeOnFinished) {
        RemainingWholeSecs = WholeSeconds::Floor(duration);
    }

    // Derives the remaining time from the record's start; with
    // updateStartTime the record starts afresh at currentTime.
    void Setup(PersistentTimerRecord& record, const engine::DateTime& currentTime,
               bool updateStartTime);

    bool RemoveOnFinished;
};

}  // namespace korvel::Commons::TimerSystem
