// A section's three looks: being built, completed, not open yet.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

enum class SectionStates { UnderConstruction = 0, Unlocked = 1, Locked = 2 };

}  // namespace korvel::Commons::MetaGame::Blueprint
