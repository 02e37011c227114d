// A game's level object in the generic level flow.
#pragma once

#include <any>
#include <string>

#include "commons/Levels/ILevelWorld.h"

namespace korvel::Commons::Levels {

class ILevel {
public:
    virtual ~ILevel() = default;
    virtual void Create(int levelIndex, float levelSuccessSignalDelay,
                        float levelFailureSignalDelay, bool startLevelAfterSetup,
                        const LevelWorldType& levelWorldType,
                        ILevelWorldParameters* worldParameters) = 0;
    virtual void Clear(bool preserveCurrentLevelData) = 0;
    virtual void Start() = 0;
    // The property's value in `value` and true, or false when the level has none.
    virtual bool TryGetLevelProperty(const std::string& propertyKey, std::any& value) = 0;
};

}  // namespace korvel::Commons::Levels
