// The scene loader of games on the generic level flow: loads the main scene after a pause,
// tells when the init and main scenes have loaded, sets up the first level when asked to, and
// reloads the main scene on a game reload.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/RoutineHandle.h"

namespace korvel::Commons::Utility {

class Scenes final : public engine::Component {
public:
    static inline engine::Event<> OnInitSceneLoaded;
    static inline engine::Event<> OnMainSceneLoaded;

    bool loadLevelOnStart = false;
    std::string mainSceneName = "Main";
    std::string initSceneName = "Init";
    float waitingDurationBeforeMenuLoad = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

    // After waitingDurationBeforeMenuLoad seconds of game time, loads the main scene
    // additively.
    engine::RoutineHandle LoadMenu();
    // Unloads the main scene and loads it again additively, in the same call.
    void ReloadGame();
    // True when no loaded scene is the main scene.
    [[nodiscard]] bool ShouldLoadMainScene() const;

    void SceneLoaded(engine::Scene& scene);

private:
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace korvel::Commons::Utility
