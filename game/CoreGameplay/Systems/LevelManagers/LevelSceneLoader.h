// Loads and unloads the level scene additively by name, and tells its owner when that scene
// (and no other) has been loaded or unloaded. The loaded level scene becomes the active one,
// so a level's objects are made in it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelSceneLoader {
public:
    LevelSceneLoader(std::string levelSceneName, std::function<void()> onSceneLoaded,
                     std::function<void()> onSceneUnloaded);
    LevelSceneLoader(const LevelSceneLoader&) = delete;
    LevelSceneLoader& operator=(const LevelSceneLoader&) = delete;

    // Nothing when the scene is already loaded.
    void Load();
    // Nothing when the scene is not loaded.
    void Unload();
    bool IsLoaded() const;
    const std::string& LevelSceneName() const { return levelSceneName; }

private:
    std::string levelSceneName;
    std::function<void()> onSceneLoaded;
    std::function<void()> onSceneUnloaded;
    engine::Subscription loaded;
    engine::Subscription unloaded;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
