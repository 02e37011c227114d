// Test support: burst settings that place every icon at once and fly each in a tenth of a
// second straight to one target, so tests reach the landings in a few frames.
#pragma once

#include <memory>

#include "game/UI/Feedback/PoolableUISpawnerSettings.h"

namespace feedback_test {

inline std::shared_ptr<korvel::Plovets::UI::Feedback::PoolableUISpawnerSettings> QuickBurstSettings(
    korvel::Plovets::UI::Feedback::PoolableUIType type, const char* pool,
    engine::Transform& target) {
    auto s = std::make_shared<korvel::Plovets::UI::Feedback::PoolableUISpawnerSettings>();
    s->type = type;
    s->poolableId = pool;
    s->initialDelayForSpawn = 0.0f;
    s->minMoveDuration = s->maxMoveDuration = 0.1f;
    s->pathContainers = {
        korvel::Plovets::UI::Feedback::PathContainer{{engine::Handle<engine::Transform>(&target)}}};
    return s;
}

}  // namespace feedback_test
