// Registering and finding level implementations.
#include "commons/Levels/LevelTypeRegistry.h"

namespace korvel::Commons::Levels {

// Keeps makers for levels and worlds in two maps under their full type names. Registering a name
// again replaces its maker, and the finders answer null for an unknown name.
void LevelTypeRegistry::RegisterLevel(const std::string& fullTypeName, LevelMaker maker) {
    levels[fullTypeName] = std::move(maker);
}

void LevelTypeRegistry::RegisterWorld(const std::string& fullTypeName, LevelWorldType maker) {
    worlds[fullTypeName] = std::move(maker);
}

const LevelTypeRegistry::LevelMaker* LevelTypeRegistry::FindLevel(
    const std::string& fullTypeName) const {
    auto it = levels.find(fullTypeName);
    // Map elements stay in place, so this pointer survives later registrations.
    return it == levels.end() ? nullptr : &it->second;
}

const LevelWorldType* LevelTypeRegistry::FindWorld(const std::string& fullTypeName) const {
    auto it = worlds.find(fullTypeName);
    return it == worlds.end() ? nullptr : &it->second;
}

}  // namespace korvel::Commons::Levels
