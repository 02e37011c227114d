// How game code asks for a haptic: through the infrastructure's haptic system,
// and not at all before the game has one.
#pragma once

#include "game/Infrastructure/Haptics/HapticFeedbackType.h"

namespace korvel::Plovets::Infrastructure {

void RequestHaptic(HapticFeedbackType type);

}  // namespace korvel::Plovets::Infrastructure
