// The scene content of one level of the generic level flow.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/Levels/ILevelWorldParameters.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Levels {

class ILevelWorld {
public:
    virtual ~ILevelWorld() = default;
    virtual void CreateWorld(int level, ILevelWorldParameters* worldParameters) = 0;
    virtual void DestroyWorld(bool preserveLevelData) = 0;
    [[nodiscard]] virtual std::string SceneName() const = 0;
    [[nodiscard]] virtual engine::Vector3 PlayerStartingPosition() const = 0;
    [[nodiscard]] virtual engine::Quaternion PlayerStartingRotation() const = 0;
    [[nodiscard]] virtual const std::map<std::string, std::any>& LevelProperties() const = 0;
};

// What stands for a world type: it makes a new world.
using LevelWorldType = std::function<std::unique_ptr<ILevelWorld>()>;

}  // namespace korvel::Commons::Levels
