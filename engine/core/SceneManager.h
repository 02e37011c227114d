// Scene loading for game code: register scenes by name, load and unload them
// (queued: applied at the end of the frame, seen as done from the next one),
// and hear when a scene has been loaded or unloaded.
//
//   SceneManager::RegisterScene("Main", [](Scene& s) { GameObject::Create("Root"); });
//   auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
//   op->OnCompleted([](AsyncOperation&) { ... });
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class SceneManager {
public:
    // Raised after a scene's objects have been built (and had Awake/OnEnable).
    inline static Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised after a scene's objects have been destroyed, before the Scene
    // goes away.
    inline static Event<Scene&> sceneUnloaded;
    // Raised with the old (may be null) and the new active scene.
    inline static Event<Scene*, Scene*> activeSceneChanged;

    static void RegisterScene(std::string name, SceneBuilder builder);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // False when no engine runs.
    static bool MoveGameObjectToScene(GameObject& object, Scene& scene);
};

}  // namespace engine
