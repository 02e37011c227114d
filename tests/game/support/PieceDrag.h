// How whole-game tests move a piece as a player does: the phase's pieces in piece-record order,
// the square to press on, the piece's correct place on the grid and the pointer travel that
// holds the piece over a goal (the held piece follows a drag one to one sideways, 1.3 times
// upwards, and is held 0.5 above the press).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

namespace game_test {

using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;

// The running phase's pieces, wherever they are (staged or on the grid).
inline std::vector<engine::Handle<Plovet>> PhasePieces(
    korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& manager) {
    engine::GameObject* board = manager.GetStageController().ActiveGridRoot();
    std::vector<Plovet*> found = board->GetComponentsInChildren<Plovet>(true);
    std::sort(found.begin(), found.end(), [](Plovet* a, Plovet* b) {
        return std::stoi(a->gameObject().name().substr(7)) <
               std::stoi(b->gameObject().name().substr(7));
    });
    return {found.begin(), found.end()};
}

inline engine::Vector3 PressPoint(const Plovet& plovet) {
    engine::Vector3 press;
    for (int y = 0; y < plovet.Height(); ++y) {
        for (int x = 0; x < plovet.Width(); ++x) {
            if (auto* square = plovet.BlockPieceAt(x, y))
                press = square->transform().position();
        }
    }
    return press;
}

inline engine::Vector3 CorrectPlace(
    korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& manager,
    const Plovet& plovet) {
    const auto correct = plovet.CorrectPositions().front();
    return manager.GetStageController().Grid().Placer()->GetWorldPositionByGridIndices(correct.x,
                                                                                       correct.y);
}

// The pointer's travel from the press that holds the piece's box over goal.
inline engine::Vector3 DragTravel(const Plovet& plovet, engine::Vector3 press,
                                  engine::Vector3 goal) {
    const engine::Vector3 start = plovet.transform().position();
    return {goal.x - start.x, (goal.y - (press.y + 0.5f)) / 1.3f, 0.0f};
}

// Queues a pointer event at a world point, as the main camera shows it on the screen.
inline void QueuePointerAt(engine::HeadlessPlatform& platform,
                           engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    platform.QueuePointer(
        {type, screen.x, static_cast<float>(platform.ScreenHeight()) - screen.y, 0});
}

// Presses at press, moves along travel in steps of at most 0.3, lets the held piece settle
// for 30 frames and lets go: pointer(type, world point) sends one event and steps a frame,
// step() steps a frame.
template <class PointerFn, class StepFn>
void DragAlong(PointerFn pointer, StepFn step, engine::Vector3 press, engine::Vector3 travel) {
    using Type = engine::PlatformPointerEvent::Type;
    pointer(Type::Down, press);
    const int steps = std::max(1, static_cast<int>(std::ceil(travel.magnitude() / 0.3f)));
    for (int i = 1; i <= steps; ++i) {
        pointer(Type::Move, press + travel * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    for (int frame = 0; frame < 30; ++frame)
        step();
    pointer(Type::Up, press + travel);
}

}  // namespace game_test
