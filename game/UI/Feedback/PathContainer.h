// One flight path of reward icons: its screen waypoints, first to last.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace korvel::Plovets::UI::Feedback {

struct PathContainer {
    std::vector<engine::Handle<engine::Transform>> path;
    [[nodiscard]] const std::vector<engine::Handle<engine::Transform>>& Path() const { return path; }
};

}  // namespace korvel::Plovets::UI::Feedback
