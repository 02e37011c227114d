// Stand-in for the play-area service: it takes the scene's main camera once
// the UI scene is ready. The play-area borders come with the core game.
#pragma once

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Handle.h"

namespace korvel::Plovets::CoreGameplay::Systems {

class GameplayAreaSystem final {
public:
    static std::shared_ptr<GameplayAreaSystem> Create() {
        return std::make_shared<GameplayAreaSystem>();
    }
    GameplayAreaSystem() = default;
    GameplayAreaSystem(const GameplayAreaSystem&) = delete;
    GameplayAreaSystem& operator=(const GameplayAreaSystem&) = delete;

    void Initialize() { camera = engine::Camera::main(); }
    bool HasCamera() const { return static_cast<bool>(camera); }

private:
    engine::Handle<engine::Camera> camera;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems
