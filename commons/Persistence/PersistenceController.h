// The foundation's small scene component for the save store: creating it
// creates and loads the store, and going into pause writes it.
#pragma once

#include "commons/Persistence/Persistence.h"

namespace korvel::Commons {

class PersistenceController {
public:
    // Over the process-wide store.
    PersistenceController();
    explicit PersistenceController(Persistence& store);
    PersistenceController(const PersistenceController&) = delete;
    PersistenceController& operator=(const PersistenceController&) = delete;

    void OnApplicationPause(bool paused);

private:
    Persistence& store;
};

}  // namespace korvel::Commons
