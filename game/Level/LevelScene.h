// The level scene's fixed contents and the layers the level uses: the orthographic level
// camera, whose 2D ray caster sees only the play area, and the play area's drag input. The
// pieces and cells live on their own layers, which the pointer's piece picker sees instead.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/CoreGameplay/AreaBorders.h"

namespace korvel::Plovets::Level {

class LevelScene {
public:
    LevelScene() = delete;

    static constexpr int PlovetLayer = 8;
    static constexpr int PickedUpPlovetLayer = 9;
    static constexpr int PlayAreaLayer = 10;
    // Half the camera's view height in world units.
    static constexpr float CameraSize = 8.0f;
    static constexpr float CameraDepth = -10.0f;

    // Names the level's layers in the engine's layer table.
    static void RegisterLayers();
    // Registers the scene's builder under the given name; the camera clears to `paper`.
    static void Register(const std::string& sceneName, engine::Color paper);
    // What the level camera shows, for the play-area borders, at the running screen's aspect.
    static CoreGameplay::AreaBorders ViewBorders();
    // Every layer the piece picker looks at: all but the play area's and "Ignore Raycast".
    static int PickerLayerMask();
};

}  // namespace korvel::Plovets::Level
