// Turns the main camera's visible world rectangle into play-area borders: the grid and the
// staging area each take a part of the view, given as percent offsets from its edges.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/Data/AreaOffsetHolder.h"

namespace korvel::Plovets::CoreGameplay {

class GameplayAreaSystem {
public:
    GameplayAreaSystem() = default;
    GameplayAreaSystem(const GameplayAreaSystem&) = delete;
    GameplayAreaSystem& operator=(const GameplayAreaSystem&) = delete;

    static GameplayAreaSystem Create() { return {}; }

    // Takes the scene's main camera; throws std::logic_error when there is none.
    void Initialize();
    // A fixed view instead of a camera: its raw borders in world units.
    void Initialize(AreaBorders view);
    bool IsInitialized() const { return initialized_; }

    // Each raw border e moves to e * (1 - offset / 50): for a view centred on the origin an
    // offset of o moves the border inwards by o percent of the full width or height.
    // Throws std::logic_error before Initialize.
    AreaBorders GetGameplayAreaBorders(const Data::AreaOffsetHolder& offsets) const;
    float GetGameplayAreaWidth() const;

private:
    void RequireView() const;
    AreaBorders View() const;

    engine::Handle<engine::Camera> camera_;
    AreaBorders view_;
    bool usesCamera_ = false;
    bool initialized_ = false;
};

}  // namespace korvel::Plovets::CoreGameplay
