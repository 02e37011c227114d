// A player's hand on the running level: the phase's pieces, pointer events at world points,
// and a piece dragged onto its correct place (or over any point) through real presses and drags.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "tests/game/support/GameLaunch.h"

namespace game_test {

class LevelHand {
public:
    using Plovet = korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;

    LevelHand(engine::Engine& engine, engine::HeadlessPlatform& platform)
        : engine_(engine), platform_(platform) {}

    static korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& Manager() {
        return *RunningLevelManager();
    }

    // The phase's pieces, in piece-record order, wherever they are (staged or on the grid).
    std::vector<engine::Handle<Plovet>> Pieces() {
        engine::GameObject* board = Manager().GetStageController().ActiveGridRoot();
        std::vector<Plovet*> found = board->GetComponentsInChildren<Plovet>(true);
        std::sort(found.begin(), found.end(), [](Plovet* a, Plovet* b) {
            return std::stoi(a->gameObject().name().substr(7)) <
                   std::stoi(b->gameObject().name().substr(7));
        });
        return {found.begin(), found.end()};
    }

    // One pointer event at a world point, delivered by the next frame.
    void Pointer(engine::PlatformPointerEvent::Type type, engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        platform_.QueuePointer(
            {type, screen.x, static_cast<float>(platform_.ScreenHeight()) - screen.y, 0});
        engine_.Step();
    }

    // Where the piece sits when it is on its correct place on the grid.
    static engine::Vector3 CorrectPlace(const Plovet& plovet) {
        const auto correct = plovet.CorrectPositions().front();
        return Manager().GetStageController().Grid().Placer()->GetWorldPositionByGridIndices(
            correct.x, correct.y);
    }

    // Drags every piece of each phase to its place until the level has its result, stepping
    // with runUntil (at most ten phases); the result, or nothing when none came.
    template <class RunUntil>
    std::optional<bool> PlayToResult(RunUntil runUntil) {
        using korvel::Plovets::CoreGameplay::GameplayEvents;
        using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
        std::optional<bool> won;
        auto heard = GameplayEvents::OnLevelResulted.SubscribeScoped(
            [&](const auto&, const auto& result) { won = result.success; });
        for (int phase = 0; phase < 10 && !won; ++phase) {
            for (const auto& piece : Pieces()) {
                if (piece && !won)
                    DragToItsPlace(*piece);
            }
            runUntil([&] {
                return won.has_value() ||
                       (Manager().State() == LevelState::Started &&
                        !Manager().GetStageController().Grid().RemainingPlovetsOnBlockArea().empty());
            });
        }
        return won;
    }

    // Presses on one of the piece's squares, drags in small steps so that the held piece ends
    // over its correct place, waits for it to settle there and lets go.
    void DragToItsPlace(Plovet& plovet) { DragOver(plovet, CorrectPlace(plovet)); }

    // The same drag with the held piece ending over `goal` (a world point), wherever that is.
    void DragOver(Plovet& plovet, engine::Vector3 goal) {
        engine::Vector3 press;
        for (int y = 0; y < plovet.Height(); ++y) {
            for (int x = 0; x < plovet.Width(); ++x) {
                if (auto* square = plovet.BlockPieceAt(x, y))
                    press = square->transform().position();
            }
        }
        const engine::Vector3 start = plovet.transform().position();
        using Type = engine::PlatformPointerEvent::Type;
        Pointer(Type::Down, press);
        // The held piece follows the drag one to one sideways, 1.3 times upwards, and is held
        // 0.5 above the press.
        const engine::Vector3 travel{goal.x - start.x, (goal.y - (press.y + 0.5f)) / 1.3f, 0.0f};
        const int steps = std::max(1, static_cast<int>(std::ceil(travel.magnitude() / 0.3f)));
        for (int i = 1; i <= steps; ++i) {
            Pointer(Type::Move,
                    press + travel * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        for (int frame = 0; frame < 30; ++frame)
            engine_.Step();
        // As a player watching the piece: where it does not hang over the goal (a piece held
        // otherwise than the rule above says), the finger moves on by what is missing.
        engine::Vector3 finger = press + travel;
        for (int look = 0; look < 3; ++look) {
            const engine::Vector3 off = goal - plovet.transform().position();
            if (std::abs(off.x) < 0.05f && std::abs(off.y) < 0.05f)
                break;
            finger = finger + engine::Vector3{off.x, off.y / 1.3f, 0.0f};
            Pointer(Type::Move, finger);
            for (int frame = 0; frame < 20; ++frame)
                engine_.Step();
        }
        Pointer(Type::Up, finger);
    }

private:
    engine::Engine& engine_;
    engine::HeadlessPlatform& platform_;
};

}  // namespace game_test
