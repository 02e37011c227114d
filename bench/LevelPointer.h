// For the benchmarks that play a level of the whole game with the player's pointer: waiting
// for the level to run, the world point of the first piece to press, and pointer events at
// world points.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "tests/game/support/GameLaunch.h"

namespace bench_support {

// Steps until a level has started behind a closed launch screen, at most 300 frames.
inline bool WaitForRunningLevel(engine::Engine& engine) {
    auto started = [] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr &&
               manager->State() ==
                   korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started &&
               game_test::LaunchScreenClosed();
    };
    for (int frame = 0; frame < 300 && !started(); ++frame)
        engine.Step();
    return started();
}

// Where to press the piece: on its first square, else on its root.
inline engine::Vector3 PressPoint(korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet& piece) {
    auto* square = piece.BlockPieceAt(0, 0);
    return square != nullptr ? square->transform().position() : piece.transform().position();
}

// A pointer event at a world point, through the main camera.
inline void PointerAt(engine::HeadlessPlatform& platform, engine::PlatformPointerEvent::Type type,
                      engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    platform.QueuePointer(
        {type, screen.x, static_cast<float>(platform.ScreenHeight()) - screen.y, 0});
}

}  // namespace bench_support
