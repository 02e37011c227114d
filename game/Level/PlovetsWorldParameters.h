// Settings record of the game's level world: so far the name of the level
// scene. It fills the foundation's level-world slot checked at start-up.
#pragma once

#include <string>

#include "commons/Levels/ILevelWorldParameters.h"
#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Level {

class PlovetsWorldParameters final : public korvel::Commons::ISystemParameters,
                                     public korvel::Commons::Levels::ILevelWorldParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Level.PlovetsWorldParameters";

    std::string levelSceneName;

    void Initialize() override {}
    std::string GetSceneName(int) override { return levelSceneName; }

    template <class V>
    void Fields(V& v) {
        v("levelSceneName", levelSceneName);
    }
};

}  // namespace korvel::Plovets::Level
