// How pieces move and lay out their squares.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

struct PlovetSettings {
    // Move time of a booster placement, seconds.
    float blockPlacementBoosterTweenTime = 0.5f;
    // A piece placed by the booster can no longer be lifted.
    bool lockPlovetIfBoosterIsUsed = true;
    float blockPieceVerticalSpacing = 1.1f;
    float blockPieceHorizontalSpacing = 1.1f;
    float spawnPosReturnTime = 0.1f;
    // Depth of a held piece.
    float dragDepth = -0.5f;
    float pickUpTime = 0.2f;
    float gridPlacementTweenTime = 0.05f;
    // A piece at a correct position locks as soon as it is part of a required word.
    bool lockIfManualPlacedAndSolution = false;

    template <class V>
    void Fields(V& v) {
        v("blockPlacementBoosterTweenTime", blockPlacementBoosterTweenTime);
        v("lockPlovetIfBoosterIsUsed", lockPlovetIfBoosterIsUsed);
        v("blockPieceVerticalSpacing", blockPieceVerticalSpacing);
        v("blockPieceHorizontalSpacing", blockPieceHorizontalSpacing);
        v("spawnPosReturnTime", spawnPosReturnTime);
        v("dragDepth", dragDepth);
        v("pickUpTime", pickUpTime);
        v("gridPlacementTweenTime", gridPlacementTweenTime);
        v("lockIfManualPlacedAndSolution", lockIfManualPlacedAndSolution);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
