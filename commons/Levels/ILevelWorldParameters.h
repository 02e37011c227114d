// What a level-world settings record offers: the scene that holds a level.
#pragma once

#include <string>

namespace korvel::Commons::Levels {

class ILevelWorldParameters {
public:
    virtual ~ILevelWorldParameters() = default;
    virtual void Initialize() = 0;
    virtual std::string GetSceneName(int level) = 0;
};

}  // namespace korvel::Commons::Levels
