// Driving the level manager level after level.
#include "game/Level/StandaloneLevelFlow.h"

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"
#include "game/CoreGameplay/Player/PlovetsPlayerEntity.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/LevelScene.h"

namespace korvel::Plovets::Level {

using CoreGameplay::Systems::LevelManagers::LevelManager;
using CoreGameplay::Systems::LevelManagers::LevelManagerParameters;

// Start loads the level catalogue, builds the level manager and begins the level process; after
// that Update hands the manager each frame's time, and a level result schedules a delayed call
// that prepares the next level. The flow is itself the manager's view, extra-time view and level
// index source, so the manager calls back into this object. Progress is kept in the save store
// rather than in a field, and Store() picks that store afresh at each use.
void StandaloneLevelFlow::Start() {
    auto parameters = std::make_shared<LevelManagerParameters>();
    parameters->worldParameters = std::make_shared<PlovetsWorldParameters>();
    const std::filesystem::path folder =
        levelsFolder.empty() ? std::filesystem::path(engine::Application::assetsPath()) / "Levels"
                             : levelsFolder;
    // Load fills the shared parameters in place, so it comes before the scene name is read from
    // them.
    LevelContentLoader::Load(folder, *parameters->worldParameters);
    LevelScene::Register(parameters->worldParameters->LevelSceneName());
    gameplayArea.Initialize(LevelScene::ViewBorders());

    levelManager = std::make_unique<LevelManager>(
        parameters, Store(), CoreGameplay::Systems::LevelManagers::LevelTimeLinks{}, nullptr,
        engine::Application::version());
    // Both views are attached before the level process begins, so callbacks raised by it already
    // reach this object.
    levelManager->SetView(this);
    levelManager->SetExtraTimeOfferView(this);
    levelManager->Initialize(*this, gameplayArea);
    levelManager->LevelProcessBegin();
}

Commons::Persistence& StandaloneLevelFlow::Store() const {
    return store != nullptr ? *store : Commons::Persistence::Instance();
}

void StandaloneLevelFlow::Update() {
    // Until Start has run there is no manager to step.
    if (levelManager)
        levelManager->Update(engine::Time::deltaTime());
}

void StandaloneLevelFlow::LateUpdate() {
    Store().ResetHasUsedTheFrame();
}

void StandaloneLevelFlow::OnApplicationPause(bool paused) {
    if (paused)
        Store().SaveOnPauseOrQuit();
}

void StandaloneLevelFlow::OnApplicationQuit() {
    Store().SaveOnPauseOrQuit();
}

void StandaloneLevelFlow::OnDestroy() {
    // The pending call captures this and uses levelManager, so it must not fire after the
    // component is gone.
    nextLevel.Kill(false);
}

int StandaloneLevelFlow::LevelIndex() const {
    // A store without a saved index gives 0, the first level.
    return Store().GetData<std::int32_t>(Commons::CommonData::LevelIndex, 0);
}

void StandaloneLevelFlow::RequestStandardLevelIndexIncrease() {
    Store().SetData<std::int32_t>(Commons::CommonData::LevelIndex, LevelIndex() + 1);
}

void StandaloneLevelFlow::OnLevelResulted(const CoreGameplay::LevelParameters&,
                                          const CoreGameplay::LevelResultParameters&) {
    // The handle is kept so that OnDestroy can cancel the wait.
    nextLevel =
        engine::Tweens::DelayedCall(NextLevelPause, [this] { levelManager->PrepareNextLevel(); });
}

void StandaloneLevelFlow::TimeEnded() {
    if (timeController != nullptr)
        timeController->RejectExtraTimeOffer();
}

}  // namespace korvel::Plovets::Level
