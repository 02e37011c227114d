// Placing pieces on the grid and taking them off.
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Boosters/GridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridAnalytics.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/PersistingData.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Carries out placements and removals and keeps the other systems in step with them. Both change
// the grid state first, then tell the boosters and end with the validator's check, so these judge
// the grid as it stands after the move. Snapping only shifts a dragged piece on screen and leaves
// the grid state alone. The objects passed by reference are kept as pointers and must outlive this
// one, while analytics, recorder, ad controller and persistence may be null.
BlockPlacer::BlockPlacer(
    CurrentGridState& state, const GridSettings& settings, GridParameters& parameters,
    Validation::Validator& validator, GridAnalytics* analytics,
    Boosters::GridBoosterController& boosters,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController, ICoreEffects& effects)
    : state_(&state),
      settings_(&settings),
      parameters_(&parameters),
      validator_(&validator),
      analytics_(analytics),
      boosters_(&boosters),
      recorder_(std::move(recorder)),
      forcedAdController_(std::move(forcedAdController)),
      effects_(&effects) {}

// The player's drop: a false result means that nothing was changed and the piece is still the
// caller's to deal with. The cell comes from the validator, not from rounding the position here.
bool BlockPlacer::TryPlacePlovetOnGrid(Blocks::Plovet* plovet, engine::Vector3 worldPosition) {
    if (plovet == nullptr) {
        return false;
    }
    const auto [canPlace, index] =
        validator_->IsPlovetOverValidGridPlacement(*plovet, worldPosition);
    if (!canPlace) {
        return false;
    }
    PlacePlovetOnGrid(*plovet, index.x, index.y, false, false);
    return true;
}

// Does not test whether the piece fits, so callers must have checked the position. A booster's
// move, a player's drop and a restored placement all share this path and differ only in the two
// flags.
void BlockPlacer::PlacePlovetOnGrid(Blocks::Plovet& plovet, int x, int y, bool isBooster,
                                    bool isPersistence) {
    // Tested before anything is touched, so the exception leaves grid, record and piece as they
    // were.
    if (state_->DoesGridHaveThePlovet(plovet)) {
        throw std::logic_error(
            "[BlockPlacer] Can not place plovet to grid, it is already placed in the grid");
    }
    state_->ResetHighlightedCells();
    state_->PutOnGrid(plovet, x, y,
                      isBooster ? std::optional<float>(settings_->blockPlacerBoosterAnimationDelay)
                                : std::nullopt);
    // A restored placement is not written back to the record.
    if (!isPersistence && persistence_ != nullptr) {
        persistence_->Store(plovet, {parameters_->IndexOf(plovet), x, y, isBooster});
    }
    // If the grid root is gone only the visible move is skipped; the grid state and the reports
    // below still go ahead.
    if (engine::GameObject* root = parameters_->GridRoot.Get()) {
        plovet.PlacePlovetOnGridPosition(root->transform(), GetWorldPositionByGridIndices(x, y),
                                         {x, y}, parameters_->Height, isBooster, isPersistence);
    }
    state_->TransferPlovetToGrid(plovet, x, y);
    effects_->RaiseFx(Gameflow::GameFx::GameFxEvents::BlockPlaced);
    if (recorder_) {
        recorder_->BlockPlacedIntoGrid(plovet, x, y, isPersistence);
    }
    if (forcedAdController_) {
        forcedAdController_->BlockPlaced(isBooster);
    }
    boosters_->PlovetPlaced();
    validator_->CheckGridCondition(isBooster);
}

void BlockPlacer::RemovePlovetFromGrid(Blocks::Plovet& plovet, BlockRemoveType type,
                                       bool returnToSpawnPos) {
    // Asked before the record entry is removed below, since that record tells who placed the
    // piece. A piece put down by the block placer stays where it is.
    if (persistence_ != nullptr && persistence_->WasBlockPlacedUsingBooster(plovet)) {
        return;
    }
    // A piece that is not on the grid ends the call here, so no removal is counted or reported for
    // it.
    if (!state_->TryRemoveBlock(plovet)) {
        return;
    }
    // Without the return the piece stays where it lies on screen, which suits a caller that places
    // it elsewhere right away.
    if (returnToSpawnPos) {
        plovet.ReturnToSpawnPos(true);
    }
    if (analytics_ != nullptr) {
        analytics_->PlovetRemovedFromGrid(type);
    }
    if (persistence_ != nullptr) {
        persistence_->Remove(plovet);
    }
    boosters_->PlovetRemoved();
    validator_->CheckGridCondition(false);
}

// Lets points on a circle around the piece vote for a cell. With 8 points, 5 voting for (2, 3), 2
// for (3, 3) and 1 invalid, a requirement of 4 snaps the piece to (2, 3). The tally lives in the
// caller's buffer, which is emptied first and still holds the votes afterwards.
void BlockPlacer::TryToSnapPlovetOnGrid(Blocks::Plovet& plovet, int requiredSnapPoints,
                                        SnapCounts& counts) const {
    const auto points = GetPointsOnCircleFromWorldPos(
        plovet.transform().position(), settings_->snapCheckpoints, settings_->snapRadius);
    counts.clear();
    for (const auto& point : points) {
        const auto [valid, index] = validator_->IsPlovetOverValidGridPlacement(plovet, point);
        if (!valid) {
            continue;
        }
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&wanted = index](const auto& c) { return c.first == wanted; });
        if (found == counts.end()) {
            counts.emplace_back(index, 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& [index, count] : counts) {
        // The votes are complete by now, so moving the piece cannot affect them. When the
        // requirement exceeds half the points, at most one cell can reach it; otherwise the last
        // qualifying entry sets the position.
        if (count >= requiredSnapPoints) {
            plovet.transform().SetPosition(GetWorldPositionByGridIndices(index.x, index.y));
        }
    }
}

// Spaces the points evenly, starting to the right of the centre: 4 points at radius 1 around (0,
// 0) give (1, 0), (0, 1), (-1, 0) and (0, -1), up to rounding. A count of zero yields an empty
// list, as the division sits inside the loop.
std::vector<engine::Vector3> BlockPlacer::GetPointsOnCircleFromWorldPos(engine::Vector3 centre,
                                                                        int count, float radius) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) {
        const double angle = (2.0 * std::numbers::pi / count) * i;
        points.emplace_back(centre.x + static_cast<float>(std::cos(angle)) * radius,
                            centre.y + static_cast<float>(std::sin(angle)) * radius, centre.z);
    }
    return points;
}

// Steps whole cells from the grid root: with the root at (-2, 1) and a cell length of 0.5, index
// (3, 2) gives (-0.5, 2). The depth comes from the settings, not from the root.
engine::Vector3 BlockPlacer::GetWorldPositionByGridIndices(int x, int y) const {
    const engine::Vector3 root = parameters_->GridRootPosition();
    const float length = parameters_->CellLength;
    return {root.x + length * static_cast<float>(x), root.y + length * static_cast<float>(y),
            settings_->blockPieceDepthOffset};
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
