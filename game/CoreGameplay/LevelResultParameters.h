// How a level ended: won or lost, and the time left on its clock.
#pragma once

namespace korvel::Plovets::CoreGameplay {

struct LevelResultParameters {
    bool success = false;
    // Seconds left after a won last phase; 0 after a declined extra-time offer; -1 after a
    // skip-level video.
    float remainingTime = 0.0f;
};

}  // namespace korvel::Plovets::CoreGameplay
