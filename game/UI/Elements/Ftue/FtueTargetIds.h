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

// The success screen's buttons.
inline constexpr const char* SuccessGroup = "LevelSuccess";
inline constexpr const char* SuccessCollect = "LevelSuccess.Collect";
inline constexpr const char* SuccessHome = "LevelSuccess.Home";
inline constexpr const char* SuccessNext = "LevelSuccess.Next";

// The bookstore's home screen, its tasks panel and the option choice of a new item.
inline constexpr const char* HomeGroup = "Bookstore.Home";
inline constexpr const char* HomeBuild = "Home.Build";
inline constexpr const char* TasksGroup = "Tasks";
inline constexpr const char* TaskComplete = "Tasks.Complete";
inline constexpr const char* TasksClose = "Tasks.Close";
inline constexpr const char* SelectionGroup = "ObjectSelection";
inline constexpr const char* SelectionOption = "ObjectSelection.Option";
inline constexpr const char* SelectionPlace = "ObjectSelection.Place";

// The section-complete panel's claim button.
inline constexpr const char* SectionGroup = "SectionComplete";
inline constexpr const char* SectionClaim = "SectionComplete.Claim";

// The cash register's side-bar button and its panel's collect button.
inline constexpr const char* IdleCoinGroup = "IdleCoin";
inline constexpr const char* IdleCoinButton = "IdleCoin.Button";
inline constexpr const char* IdleCoinCollect = "IdleCoin.Collect";

}  // namespace korvel::Plovets::UI::Elements::Ftue::FtueTargetIds
