// A path a roaming character walks: the spline on the same object and the
// stops along it, in path order.
#pragma once

#include <vector>

#include "commons/spline/BezierSpline.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Metagame/Roaming/PathCheckpoint.h"

namespace korvel::Plovets::Metagame::Roaming {

class RoamingEntityPath final : public engine::Component {
public:
    engine::Handle<korvel::Commons::Utility::Spline::BezierSpline> path;
    std::vector<PathCheckpoint> pathCheckPoints;

    [[nodiscard]] engine::Transform& XForm() { return transform(); }
};

}  // namespace korvel::Plovets::Metagame::Roaming
