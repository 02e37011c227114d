// Remaining time of a persistent countdown from its saved start.
#include "commons/timersystem/PersistentTimer.h"

#include "commons/timersystem/WholeSeconds.h"

namespace korvel::Commons::TimerSystem {

// Remaining is the duration minus the seconds since the saved start: 60 s begun 45 s ago leaves
// 15. A start 75 s ago gives -15, so the countdown ends at the next pass.
void PersistentTimer::Setup(PersistentTimerRecord& record, const engine::DateTime& currentTime,
                            bool updateStartTime) {
    if (updateStartTime) {
        record.startTime = DateTimeConversion::ToSerializable(currentTime);
    }
    const double elapsed =
        currentTime.SecondsSince(DateTimeConversion::ToDateTime(record.startTime));
    Remaining = static_cast<float>(double(Duration) - elapsed);
    RemainingWholeSecs = WholeSeconds::Floor(Remaining);
}

}  // namespace korvel::Commons::TimerSystem
