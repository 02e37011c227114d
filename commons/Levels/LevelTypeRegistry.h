// The closed table of level and level-world implementations by full type name, filled at
// start-up by the game; the level flow creates nothing whose name is not in it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/Levels/ILevel.h"
#include "commons/Levels/ILevelWorld.h"

namespace korvel::Commons::Levels {

class LevelTypeRegistry {
public:
    // Makes a new level; it may make an object that is not an ILevel (null then), which the
    // level flow refuses with the type's short name.
    using LevelMaker = std::function<std::shared_ptr<ILevel>()>;

    void RegisterLevel(const std::string& fullTypeName, LevelMaker maker);
    void RegisterWorld(const std::string& fullTypeName, LevelWorldType maker);

    [[nodiscard]] const LevelMaker* FindLevel(const std::string& fullTypeName) const;
    [[nodiscard]] const LevelWorldType* FindWorld(const std::string& fullTypeName) const;

private:
    std::map<std::string, LevelMaker> levels;
    std::map<std::string, LevelWorldType> worlds;
};

}  // namespace korvel::Commons::Levels
