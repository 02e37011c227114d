// Brings in the main (UI) scene during start-up: when it is not loaded yet,
// it waits the configured game time, loads it beside the first scene, makes
// it the active scene and reports; when it is already loaded, it reports at
// once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace korvel::Plovets::Init {

class SceneController {
public:
    struct Settings {
        static constexpr const char* TypeName = "korvel.Plovets.Init.SceneController+Settings";

        // The name of the UI scene.
        std::string MainSceneName;
        // Seconds of game time before that scene is loaded.
        float WaitBeforeMainSceneLoad = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("MainSceneName", MainSceneName);
            v("WaitBeforeMainSceneLoad", WaitBeforeMainSceneLoad);
        }
    };

    SceneController(Settings settings, std::function<void()> onMainSceneLoaded);
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // The countdown runs on the infrastructure's timer service.
    void Initialize();
    // True when no loaded scene has exactly the main scene's name.
    bool ShouldLoadMainScene() const;
    void OnMainSceneLoadTimerIsDone(const std::string& id);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void SendMainSceneLoadedSignal();

private:
    Settings settings;
    std::function<void()> onMainSceneLoaded;
    engine::Subscription sceneLoadedSubscription_;
};

}  // namespace korvel::Plovets::Init
