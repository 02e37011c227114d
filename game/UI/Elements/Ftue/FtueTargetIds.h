// The ids of the game's tutorial targets and groups, as scripts name them.
#pragma once

#include <string>

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"

namespace korvel::Plovets::UI::Elements::Ftue::FtueTargetIds {

inline constexpr const char* BoosterGroup = "Boosters";
inline constexpr const char* PieceGroup = "Level.Pieces";
inline constexpr const char* PieceGoalGroup = "Level.PieceGoals";

// "Booster.BlockPlacer" and so on: the booster bar's buttons.
inline std::string Booster(CoreGameplay::Systems::Boosters::BoosterType type) {
    using CoreGameplay::Systems::Boosters::BoosterType;
    switch (type) {
        case BoosterType::BlockPlacer:
            return "Booster.BlockPlacer";
        case BoosterType::LetterIndicator:
            return "Booster.LetterIndicator";
        case BoosterType::ExtraTime:
            return "Booster.ExtraTime";
        case BoosterType::FreezeTime:
            return "Booster.FreezeTime";
        default:
            return "Booster." + std::to_string(static_cast<int>(type));
    }
}
// "Level.Piece.0": the first piece waiting in the staging band; its goal "Level.Piece.0.Goal".
inline std::string Piece(int index) { return "Level.Piece." + std::to_string(index); }
inline std::string PieceGoal(int index) { return Piece(index) + ".Goal"; }

}  // namespace korvel::Plovets::UI::Elements::Ftue::FtueTargetIds
