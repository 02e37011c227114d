// The foundation's small scene component for the save store: its creation
// creates and loads the store, and going into pause writes it.
#pragma once

#include "commons/Persistence/Persistence.h"
#include "engine/core/Component.h"

namespace korvel::Commons {

class PersistenceController : public engine::Component {
public:
    // Over the process-wide store.
    PersistenceController();
    // Over a given store (tests, tools).
    explicit PersistenceController(Persistence& store);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    Persistence& store;
};

}  // namespace korvel::Commons
