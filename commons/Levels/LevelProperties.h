// Marks a scene object as a level scene's content; it has no data and no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Commons::Levels {

class LevelProperties final : public engine::Component {};

}  // namespace korvel::Commons::Levels
