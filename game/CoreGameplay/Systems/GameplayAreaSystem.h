// Turns the main camera's visible world rectangle into play-area borders: the grid and the
// staging area each take a part of the view, given as percent offsets from its edges.
#pragma once

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/Data/AreaOffsetHolder.h"

namespace korvel::Plovets::CoreGameplay::Systems {

class GameplayAreaSystem {
public:
    GameplayAreaSystem() = default;
    GameplayAreaSystem(const GameplayAreaSystem&) = delete;
    GameplayAreaSystem& operator=(const GameplayAreaSystem&) = delete;

    static std::shared_ptr<GameplayAreaSystem> Create() {
        return std::make_shared<GameplayAreaSystem>();
    }

    // Takes the scene's main camera, if there is one.
    void Initialize();
    // A fixed view instead of a camera: its raw borders in world units.
    void Initialize(CoreGameplay::AreaBorders view);
    bool IsInitialized() const { return initialized_; }
    bool HasCamera() const { return camera_.IsAlive(); }

    // Each raw border e moves to e * (1 - offset / 50): for a view centred on the origin an
    // offset of o moves the border inwards by o percent of the full width or height.
    // Throws std::logic_error before Initialize or without a live main camera.
    CoreGameplay::AreaBorders GetGameplayAreaBorders(const Data::AreaOffsetHolder& offsets) const;
    float GetGameplayAreaWidth() const;

private:
    void RequireView() const;
    CoreGameplay::AreaBorders View() const;

    engine::Handle<engine::Camera> camera_;
    CoreGameplay::AreaBorders view_;
    bool usesCamera_ = false;
    bool initialized_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems
