// The level of a game that configured none: every call reports that no level implementation
// was set.
#pragma once

#include "commons/Levels/ILevel.h"

namespace korvel::Commons::Levels {

class NoopLevel final : public ILevel {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Levels.NoopLevel";
    static constexpr const char* LevelImplementationNotSetMessage =
        "A game-specific ILevel implementation has not been set on Init (scene) > Initializers > "
        "Utility > GameInitializer";

    void Create(int, float, float, bool, const LevelWorldType&, ILevelWorldParameters*) override;
    void Clear(bool) override;
    void Start() override;
    // Leaves value empty and answers false.
    bool TryGetLevelProperty(const std::string&, std::any& value) override;
};

}  // namespace korvel::Commons::Levels
