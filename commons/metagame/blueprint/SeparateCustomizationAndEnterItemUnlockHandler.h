// The enter-only unlock flow: named in the settings, not run by this game.
#pragma once

#include "commons/metagame/blueprint/PlaceholderItemUnlockHandler.h"

namespace korvel::Commons::MetaGame::Blueprint {

class SeparateCustomizationAndEnterItemUnlockHandler final : public PlaceholderItemUnlockHandler {};

}  // namespace korvel::Commons::MetaGame::Blueprint
