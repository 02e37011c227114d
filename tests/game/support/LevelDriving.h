// Playing a running level through real pointer events: the phase's pieces,
// and a drag of one piece onto its correct place.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "tests/game/support/GameLaunch.h"

namespace game_test {

// Turns world positions into queued pointer events and steps the engine one frame for each, so
// input takes the same path as a player's. DragToItsPlace builds on Pointer and on the running
// level's grid, while Pieces supplies the pieces to drag. The engine and platform are borrowed and
// must outlive the driver.
class LevelDriver {
public:
    LevelDriver(engine::Engine& engine, engine::HeadlessPlatform& platform)
        : engine_(engine), platform_(platform) {}

    // Looked up on each call, so it follows a change of level; a level must be running.
    korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& Manager() {
        return *RunningLevelManager();
    }

    // The phase's pieces in piece-record order.
    std::vector<engine::Handle<korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet>>
    Pieces() {
        using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
        engine::GameObject* board = Manager().GetStageController().ActiveGridRoot();
        std::vector<Plovet*> found = board->GetComponentsInChildren<Plovet>(true);
        // Names carry a seven-character prefix and then a number. Comparing numbers puts piece 2
        // before piece 12, which text order would reverse. A name without a number there makes
        // stoi throw.
        std::sort(found.begin(), found.end(), [](Plovet* a, Plovet* b) {
            return std::stoi(a->gameObject().name().substr(7)) <
                   std::stoi(b->gameObject().name().substr(7));
        });
        return {found.begin(), found.end()};
    }

    void Pointer(engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        // The vertical axis is flipped for the platform: on a screen 1000 high, a camera y of 300
        // is queued as 700.
        platform_.QueuePointer(
            {type, screen.x, static_cast<float>(platform_.ScreenHeight()) - screen.y, 0});
        engine_.Step();
    }

    // Presses on the piece, drags it in small steps over its correct place,
    // lets it settle and lets go.
    void DragToItsPlace(korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet& plovet) {
        auto& grid = Manager().GetStageController().Grid();
        engine::Vector3 press;
        // Empty cells are skipped and the last square found wins, so the press lands on the piece
        // itself, never in a gap of its shape.
        for (int y = 0; y < plovet.Height(); ++y) {
            for (int x = 0; x < plovet.Width(); ++x) {
                if (auto* square = plovet.BlockPieceAt(x, y))
                    press = square->transform().position();
            }
        }
        const auto correct = plovet.CorrectPositions().front();
        const engine::Vector3 goal =
            grid.Placer()->GetWorldPositionByGridIndices(correct.x, correct.y);
        // Read before the press, because picking the piece up moves it.
        const engine::Vector3 start = plovet.transform().position();
        using Type = engine::PlatformPointerEvent::Type;
        Pointer(Type::Down, press);
        // The held piece follows 1:1 sideways, 1.3 times upwards, 0.5 above the press.
        const engine::Vector3 travel{goal.x - start.x, (goal.y - (press.y + 0.5f)) / 1.3f, 0.0f};
        // A travel of 4 across and 3 up is 5 long, giving 17 steps. The minimum of one avoids
        // dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(travel.magnitude() / 0.3f)));
        for (int i = 1; i <= steps; ++i) {
            Pointer(Type::Move,
                    press + travel * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        for (int frame = 0; frame < 30; ++frame)
            engine_.Step();
        Pointer(Type::Up, press + travel);
    }

private:
    engine::Engine& engine_;
    engine::HeadlessPlatform& platform_;
};

}  // namespace game_test
