// A marker component without behaviour: where a scene wants screenshots taken.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Commons::Utility {

class ScreenShotGrabber final : public engine::Component {};

}  // namespace korvel::Commons::Utility
