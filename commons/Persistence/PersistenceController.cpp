// Touches the store at creation, writes it on pause.
#include "commons/Persistence/PersistenceController.h"

namespace korvel::Commons {

PersistenceController::PersistenceController() : store(Persistence::Instance()) {}

PersistenceController::PersistenceController(Persistence& persistence) : store(persistence) {}

void PersistenceController::Awake() {
    store.Bootstrap();
}

void PersistenceController::OnApplicationPause(bool paused) {
    // The app may be stopped while paused, so a save that would wait for the
    // next frame is written now.
    if (paused)
        store.SaveOnPauseOrQuit();
}

}  // namespace korvel::Commons
