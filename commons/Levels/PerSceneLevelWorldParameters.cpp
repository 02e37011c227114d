// Scene names of level indices.
#include "commons/Levels/PerSceneLevelWorldParameters.h"

#include <algorithm>
#include <stdexcept>

namespace korvel::Commons::Levels {

namespace {

// Turns a level index into a scene name, repeating part of the list once the index runs past it.
// Both variants work out a list position and fetch it through At, which throws for a position
// outside the list and names the level in the message.
const std::string& At(const std::vector<std::string>& names, long long index, int level) {
    if (index < 0 || index >= static_cast<long long>(names.size()))
        throw std::out_of_range("[LevelScenes] no scene for level index " + std::to_string(level));
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string PerSceneLevelWorldParametersWithTutorialStart::GetSceneName(int level) {
    const auto& names = scenes.names;
    const long long n = static_cast<long long>(names.size());
    const long long t = tutorialScenesCount;
    if (level < t)
        return At(names, level, level);
    // Also keeps the divisor below above zero.
    if (n <= t)
        throw std::out_of_range("[LevelScenes] no repeating scene after the " +
                                std::to_string(t) + " tutorial scenes for level index " +
                                std::to_string(level));
    // With 10 scenes, 3 of them tutorials, level 12 gives 3 + 9 % 7 = 5, the sixth scene.
    return At(names, t + (level - t) % (n - t), level);
}

void PerSceneLevelWorldParametersWithScatteredTutorials::Initialize() {
    // Emptied first so that a second Initialize does not double the list.
    nonTutorialSceneNames.clear();
    for (const std::string& name : scenes.names) {
        if (std::find(tutorialSceneNames.begin(), tutorialSceneNames.end(), name) ==
            tutorialSceneNames.end())
            nonTutorialSceneNames.push_back(name);
    }
}

std::string PerSceneLevelWorldParametersWithScatteredTutorials::GetSceneName(int level) {
    const long long n = static_cast<long long>(scenes.names.size());
    if (level < n)
        return At(scenes.names, level, level);
    const long long m = static_cast<long long>(nonTutorialSceneNames.size());
    if (m == 0)
        throw std::out_of_range("[LevelScenes] no non-tutorial scene to repeat for level index " +
                                std::to_string(level));
    // With 10 scenes, 7 of them non-tutorial, level 18 gives 8 % 7 = 1, the second non-tutorial
    // scene. Initialize must have filled that list.
    return At(nonTutorialSceneNames, (level - n) % m, level);
}

}  // namespace korvel::Commons::Levels
