// A driver countdown that remembers when it was paused, so a restored one
// is reduced by the time spent away.
#pragma once

#include <cmath>
#include <functional>

#include "commons/timersystem/SerializableDateTime.h"
#include "commons/timersystem/WholeSeconds.h"
#include "commons/utilities/Timer/CountdownTimer.h"
#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::Utility::Timer {

// Extends a countdown with clock stamps and a count of whole seconds. Save stamps the pause and
// hands the timer to the save hook; on a restore, SetConditions takes the time since that stamp
// off Remaining. Reconnect gives the timer new callbacks.
class PersistentTimer final : public CountdownTimer {
public:
    using SecondsCallback = std::function<void(const std::string& id, float wholeSeconds)>;
    using SaveHook = std::function<void(PersistentTimer&)>;

    // The whole-second count starts rounded up, so a duration of 2.5 starts at 3.
    PersistentTimer(std::string id, float duration, CountdownScope scope, EndCallback callback,
                    ProgressCallback percentCallback, SecondsCallback secondCallback)
        : CountdownTimer(std::move(id), duration, scope, false, std::move(callback),
                         std::move(percentCallback)),
          SecondCallback(std::move(secondCallback)),
          RemainingWholeSecs(static_cast<int>(std::ceil(duration))) {}

    // Not restoring: starts now. Restoring: takes off the time since the
    // pause stamp.
    void SetConditions(bool isRestoring, const engine::IDeviceClock& clock) {
        const engine::DateTime now = clock.UtcNow();
        if (!isRestoring) {
            start = TimerSystem::DateTimeConversion::ToSerializable(now);
            return;
        }
        // With 100 seconds left and 30 spent away, 70 remain; after 130 away the value is -30, and
        // the driver ends the countdown when it next steps it.
        Remaining -= static_cast<float>(
            now.SecondsSince(TimerSystem::DateTimeConversion::ToDateTime(pause)));
        // The count must follow the reduced time, or the driver would compare its next value with
        // the one from before the pause.
        RemainingWholeSecs = TimerSystem::WholeSeconds::Floor(Remaining);
    }
    void Save(const engine::IDeviceClock& clock) {
        // Stamped before the hook runs, so whatever the hook stores includes the new pause time.
        pause = TimerSystem::DateTimeConversion::ToSerializable(clock.UtcNow());
        if (onSave) {
            onSave(*this);
        }
    }
    // Replaces all three callbacks, so an empty argument switches that one off. The id is returned
    // for use with the driver's CancelTimer.
    std::string Reconnect(EndCallback callback, ProgressCallback percentCallback,
                          SecondsCallback secondCallback) {
        Callback = std::move(callback);
        PercentCallback = std::move(percentCallback);
        SecondCallback = std::move(secondCallback);
        return Id;
    }
    void SetOnSave(SaveHook hook) { onSave = std::move(hook); }
    // Leaves Remaining alone; the driver's next step reports a second if its own count differs.
    void SetWholeSecs(int wholeSecs) { RemainingWholeSecs = wholeSecs; }

    SecondsCallback SecondCallback;
    TimerSystem::SerializableDateTime start;
    TimerSystem::SerializableDateTime pause;
    int RemainingWholeSecs;
    SaveHook onSave;
};

}  // namespace korvel::Commons::Utility::Timer
