// Additive loading of the level scene.
#include "game/CoreGameplay/Systems/LevelManagers/LevelSceneLoader.h"

#include <utility>

#include "engine/core/SceneManager.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Filters the engine's global scene events down to one scene name and passes them to the owner's
// callbacks. Load and Unload only start the asynchronous work; the owner learns of its end through
// those events.
LevelSceneLoader::LevelSceneLoader(std::string name, std::function<void()> onLoaded,
                                   std::function<void()> onUnloaded)
    : levelSceneName(std::move(name)),
      onSceneLoaded(std::move(onLoaded)),
      onSceneUnloaded(std::move(onUnloaded)) {
    loaded = engine::SceneManager::sceneLoaded.SubscribeScoped(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != levelSceneName)
                return;
            // Done before the callback, so that objects the owner creates there land in the level
            // scene.
            engine::SceneManager::SetActiveScene(&scene);
            if (onSceneLoaded)
                onSceneLoaded();
        });
    unloaded = engine::SceneManager::sceneUnloaded.SubscribeScoped([this](engine::Scene& scene) {
        if (scene.name() == levelSceneName && onSceneUnloaded)
            onSceneUnloaded();
    });
}

// Asks the scene manager each time, so no flag of its own can go stale.
bool LevelSceneLoader::IsLoaded() const {
    return engine::SceneManager::GetSceneByName(levelSceneName) != nullptr;
}

// When the scene is already there, no load starts and onSceneLoaded is not called from here.
void LevelSceneLoader::Load() {
    if (IsLoaded())
        return;
    engine::SceneManager::LoadSceneAsync(levelSceneName, engine::LoadSceneMode::Additive);
}

void LevelSceneLoader::Unload() {
    if (!IsLoaded())
        return;
    engine::SceneManager::UnloadSceneAsync(levelSceneName);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
