// One frame of spin.
#include "game/Gameflow/GameFx/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Marlix::Visual {

void Rotate::Update() {
    transform().Rotate(eulerAngles * (speed * engine::Time::deltaTime()));
}

}  // namespace Marlix::Visual
