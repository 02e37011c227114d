// Choosing the unlock flow.
#include "commons/metagame/blueprint/BuiltinItemHandlerFactory.h"

#include <stdexcept>
#include <string>

#include "commons/metagame/blueprint/CustomizeThenEnterItemUnlockHandler.h"
#include "commons/metagame/blueprint/EnterThenCustomizeItemUnlockHandler.h"
#include "commons/metagame/blueprint/SeparateCustomizationAndEnterItemUnlockHandler.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Maps the configured unlock type to a newly made handler owned by the caller, who must still call
// SetupScene on it, as Blueprint::Execute does, and must expect null for one of the types.
std::unique_ptr<ItemUnlockHandlerBase> BuiltinItemHandlerFactory::Get(
    BlueprintGlobalSettings::ItemUnlockType type) {
    using Type = BlueprintGlobalSettings::ItemUnlockType;
    switch (type) {
        case Type::EnterThenCustomize:
            return std::make_unique<EnterThenCustomizeItemUnlockHandler>();
        case Type::CustomizeThenEnter:
            return std::make_unique<CustomizeThenEnterItemUnlockHandler>();
        case Type::JustEnter:
            return std::make_unique<SeparateCustomizationAndEnterItemUnlockHandler>();
        case Type::Other:
            // Null is a valid answer, not a failure: it tells Execute to keep the injected
            // handler.
            return nullptr;
    }
    // Reached only by a number outside the enum, since each named type returns above; a value of 7
    // ends the message with "7".
    throw std::out_of_range("[BuiltinItemHandlerFactory] Unknown item unlock type " +
                            std::to_string(static_cast<int>(type)));
}

}  // namespace korvel::Commons::MetaGame::Blueprint
