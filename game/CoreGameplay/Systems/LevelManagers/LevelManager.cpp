// Level scene loading of the level manager stand-in.
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

#include "engine/core/SceneManager.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

std::shared_ptr<LevelManager> LevelManager::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto manager = std::make_shared<LevelManager>();
    manager->parameters_ = std::dynamic_pointer_cast<LevelManagerParameters>(record);
    return manager;
}

void LevelManager::Initialize(std::shared_ptr<ILevelIndexProvider> levelIndexProvider) {
    levelIndexProvider_ = std::move(levelIndexProvider);
}

void LevelManager::LevelProcessBegin(std::function<void()> onLoaded) {
    auto operation =
        engine::SceneManager::LoadSceneAsync(LevelSceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        // The scene system has logged the unknown scene; the level never loads.
        return;
    }
    operation->OnCompleted(
        [self = weak_from_this(), onLoaded = std::move(onLoaded)](engine::AsyncOperation&) {
            auto manager = self.lock();
            if (!manager) {
                return;
            }
            manager->levelLoaded_ = true;
            if (onLoaded) {
                onLoaded();
            }
        });
}

void LevelManager::Update(float) {}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
