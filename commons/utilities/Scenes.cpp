// Loading and reloading the main scene.
#include "commons/utilities/Scenes.h"

#include <stdexcept>

#include "commons/SystemParameters/BaseGameSystems.h"
#include "commons/utilities/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/routines/Routines.h"

namespace korvel::Commons::Utility {

namespace {

// Subscribes to scene and reload events while enabled and reacts to loaded scenes by name. A
// loaded scene first becomes the active one, then the init or main event is raised, and last the
// level is set up if wanted. LoadMenu only starts a delayed load.
engine::Routine LoadAfter(std::string scene, float seconds) {
    // The name is a by-value parameter, so the coroutine holds its own copy across the wait.
    co_await engine::WaitForSeconds(seconds);
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
}

}  // namespace

void Scenes::OnEnable() {
    // The handlers capture this component, so their subscriptions are kept in a list that
    // OnDisable empties.
    subscriptions.push_back(engine::SceneManager::sceneLoaded.SubscribeScoped(
        [this](engine::Scene& scene, engine::LoadSceneMode) { SceneLoaded(scene); }));
    subscriptions.push_back(
        engine::SceneManager::sceneUnloaded.SubscribeScoped([](engine::Scene&) {}));
    subscriptions.push_back(Lifecycle::OnReloadGame.SubscribeScoped([this] { ReloadGame(); }));
}

void Scenes::OnDisable() {
    subscriptions.clear();
}

engine::RoutineHandle Scenes::LoadMenu() {
    return engine::Routines::Start(*this, LoadAfter(mainSceneName, waitingDurationBeforeMenuLoad));
}

void Scenes::SceneLoaded(engine::Scene& scene) {
    // Done before the events are raised, so their listeners already run with the new scene active.
    engine::SceneManager::SetActiveScene(&scene);
    const std::string& name = scene.name();
    if (name == initSceneName) {
        OnInitSceneLoaded.Raise();
    } else if (name == mainSceneName) {
        OnMainSceneLoaded.Raise();
    }
    // Listeners of OnMainSceneLoaded have run by now, so they can prepare things before the level
    // is set up.
    if (name == mainSceneName && loadLevelOnStart) {
        if (!BaseGameSystems::LevelSystem)
            throw std::logic_error("[Scenes] loadLevelOnStart needs the foundation's level system");
        BaseGameSystems::LevelSystem->SetupLevel(false);
    }
}

void Scenes::ReloadGame() {
    engine::SceneManager::UnloadSceneAsync(mainSceneName);
    engine::SceneManager::LoadSceneAsync(mainSceneName, engine::LoadSceneMode::Additive);
}

bool Scenes::ShouldLoadMainScene() const {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        // One listed scene with the main scene's name is enough to answer false; null entries are
        // passed over.
        if (scene != nullptr && scene->name() == mainSceneName)
            return false;
    }
    return true;
}

}  // namespace korvel::Commons::Utility
