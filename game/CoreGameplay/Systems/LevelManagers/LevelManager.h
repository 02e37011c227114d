// Stand-in for the level manager: it owns the level life cycle by loading
// the (still empty) level scene beside the UI scene and telling the caller
// when it is there. Levels themselves come with the core game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelManager final : public std::enable_shared_from_this<LevelManager> {
public:
    static constexpr const char* LevelSceneName = "Level";

    static std::shared_ptr<LevelManager> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    LevelManager() = default;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    void Initialize(std::shared_ptr<ILevelIndexProvider> levelIndexProvider);
    // Loads the level scene additively; onLoaded runs once it is loaded.
    void LevelProcessBegin(std::function<void()> onLoaded);
    // The level clock's step.
    void Update(float deltaTime);
    bool IsLevelLoaded() const { return levelLoaded_; }

private:
    std::shared_ptr<LevelManagerParameters> parameters_;
    std::shared_ptr<ILevelIndexProvider> levelIndexProvider_;
    bool levelLoaded_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
