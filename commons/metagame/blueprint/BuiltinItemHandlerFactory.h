// The unlock flows the plugin brings, by the settings' unlock type.
#pragma once

#include <memory>

#include "commons/metagame/blueprint/BlueprintGlobalSettings.h"
#include "commons/metagame/blueprint/ItemUnlockHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

class BuiltinItemHandlerFactory {
public:
    BuiltinItemHandlerFactory() = delete;
    // None for Other; a value outside the four is a std::out_of_range.
    static std::unique_ptr<ItemUnlockHandlerBase> Get(BlueprintGlobalSettings::ItemUnlockType type);
};

}  // namespace korvel::Commons::MetaGame::Blueprint
