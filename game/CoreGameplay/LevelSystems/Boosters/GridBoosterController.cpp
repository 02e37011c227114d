// The solution grid of a phase.
#include "game/CoreGameplay/LevelSystems/Boosters/GridBoosterController.h"

#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/ILevelGrid.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

void GridBoosterController::PrepareForNewPhase() {
    if (grid_ == nullptr) {
        return;
    }
    completedGrid_ = grid_->GridElements();
    for (const auto& handle : grid_->RemainingPlovetsOnBlockArea()) {
        const Blocks::Plovet* plovet = handle.Get();
        if (plovet == nullptr || plovet->CorrectPositions().empty()) {
            continue;
        }
        const auto at = plovet->CorrectPositions().front();
        const auto& elements = plovet->GridElements();
        for (int i = 0; i < elements.Height(); ++i) {
            for (int j = 0; j < elements.Width(); ++j) {
                const auto element = elements.At(j, i);
                if (Data::EnumConversionUtility::IsNotEmpty(element) &&
                    completedGrid_.IsInside(at.x + j, at.y + i)) {
                    completedGrid_.Set(at.x + j, at.y + i, element);
                }
            }
        }
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
