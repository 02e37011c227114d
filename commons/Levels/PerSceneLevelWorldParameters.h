// World settings of games that keep one scene per level: the scene list, and in the two
// variants below how tutorial scenes are played once while the others repeat.
#pragma once

#include <string>
#include <vector>

#include "commons/Levels/ILevelWorldParameters.h"
#include "commons/Levels/LevelScenes.h"

namespace korvel::Commons::Levels {

class PerSceneLevelWorldParameters : public ISystemParameters, public ILevelWorldParameters {
public:
    LevelScenes scenes;

    [[nodiscard]] const std::string& LevelNamePrefix() const { return scenes.levelNamePrefix; }
};

// The first tutorialScenesCount scenes are played once, then the others repeat in order.
class PerSceneLevelWorldParametersWithTutorialStart final : public PerSceneLevelWorldParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Levels.PerSceneLevelWorldParametersWithTutorialStart";

    int tutorialScenesCount = 0;

    void Initialize() override {}
    // Throws std::out_of_range when the list cannot cover the index.
    std::string GetSceneName(int level) override;

    template <class V>
    void Fields(V& v) {
        v("scenes", scenes);
        v("tutorialScenesCount", tutorialScenesCount);
    }
};

// Every scene is played once where it stands; afterwards only the non-tutorial ones repeat.
class PerSceneLevelWorldParametersWithScatteredTutorials final
    : public PerSceneLevelWorldParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Levels.PerSceneLevelWorldParametersWithScatteredTutorials";

    std::vector<std::string> tutorialSceneNames;
    // Built by Initialize.
    std::vector<std::string> nonTutorialSceneNames;

    void Initialize() override;
    // Throws std::out_of_range when the list cannot cover the index.
    std::string GetSceneName(int level) override;

    template <class V>
    void Fields(V& v) {
        v("scenes", scenes);
        v("tutorialSceneNames", tutorialSceneNames);
    }
};

}  // namespace korvel::Commons::Levels
