// Main-scene loading during start-up.
#include "game/Init/SceneController.h"

#include "engine/core/SceneManager.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::Init {

// Makes sure the main scene is present and active, then tells the owner through a single callback.
// Initialize either reports at once or subscribes to scene loads and starts a timer; the timer's
// end requests the asynchronous load, and the load event activates the scene, drops the
// subscription and reports. The lambdas hold a bare pointer to this object, so it has to stay in
// place while the timer or subscription is pending.
SceneController::SceneController(Settings controllerSettings, std::function<void()> onLoaded)
    : settings(std::move(controllerSettings)), onMainSceneLoaded(std::move(onLoaded)) {}

void SceneController::Initialize() {
    if (!ShouldLoadMainScene()) {
        SendMainSceneLoadedSignal();
        return;
    }
    // Subscribed before the timer is registered, so the listener is already in place when the load
    // it starts completes.
    sceneLoadedSubscription_ = engine::SceneManager::sceneLoaded.SubscribeScoped(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    GameSystems::Infra()->TimerSystem->RegisterTimer(
        settings.WaitBeforeMainSceneLoad,
        [this](const std::string& id) { OnMainSceneLoadTimerIsDone(id); });
}

bool SceneController::ShouldLoadMainScene() const {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (scene != nullptr && scene->name() == settings.MainSceneName) {
            return false;
        }
    }
    return true;
}

void SceneController::OnMainSceneLoadTimerIsDone(const std::string&) {
    engine::SceneManager::LoadSceneAsync(settings.MainSceneName, engine::LoadSceneMode::Additive);
}

void SceneController::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    engine::SceneManager::SetActiveScene(&scene);
    // Unsubscribed before the callback, which may end this controller.
    sceneLoadedSubscription_.Reset();
    SendMainSceneLoadedSignal();
}

void SceneController::SendMainSceneLoadedSignal() {
    if (onMainSceneLoaded) {
        // Runs a local copy, because the callback may destroy this controller and with it the
        // member std::function that would still be executing.
        auto callback = onMainSceneLoaded;
        callback();
    }
}

}  // namespace korvel::Plovets::Init
