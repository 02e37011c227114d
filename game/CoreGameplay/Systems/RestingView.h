// Put on the level's camera while its view is stretched for a while (a banner takes the
// bottom of the screen): the view the play area is laid out in, so that a phase begun while
// the view is stretched takes the same place in the world as one begun without.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::CoreGameplay::Systems {

class RestingView final : public engine::Component {
public:
    float orthographicSize = 0.0f;
    engine::Vector3 position;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems
