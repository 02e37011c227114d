// Settings checks of the meta-plugin host.
#include "commons/metagame/MetaSystemValidator.h"

#include "commons/Exceptions/ArgumentException.h"

namespace korvel::Commons::MetaGame {

// Checks host settings before use: one call narrows a parameters record to the settings interface,
// sharing ownership with the caller, the other joins class name parts into one string, and both
// throw rather than return an unusable result.
std::shared_ptr<IMetaSystemSettings> MetaSystemValidator::ValidateSettings(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters) {
    auto settings = std::dynamic_pointer_cast<IMetaSystemSettings>(parameters);
    // A null record fails here too, since the cast gives null for it just as for another type.
    if (!settings) {
        throw korvel::Commons::ArgumentException(
            "[MetaSystem] Provided meta settings are of incorrect type", "parameters");
    }
    return settings;
}

std::string MetaSystemValidator::ValidateTypeName(const std::string& assembly,
                                                  const std::string& ns,
                                                  const std::string& typeName) {
    if (typeName.empty()) {
        throw korvel::Commons::ArgumentException(
            "[MetaSystem] Plugin/PluginPersistence TypeName cannot be Empty", "typename");
    }
    // "Core", "Game.Meta" and "Shop" give "Game.Meta.Shop,Core"; with only the type name it stays
    // "Shop".
    std::string fullName = ns.empty() ? typeName : ns + "." + typeName;
    if (!assembly.empty()) {
        fullName += "," + assembly;
    }
    return fullName;
}

}  // namespace korvel::Commons::MetaGame
