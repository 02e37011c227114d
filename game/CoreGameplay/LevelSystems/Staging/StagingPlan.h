// Where a staging layout puts each piece of a phase: its pages and, per piece, its page, its
// cell's centre and size and the height the piece is given to fit in. Layouts compute a plan
// from piece sizes alone; building the staging objects applies it.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

// A piece's box in squares.
struct PieceSize {
    int width = 0;
    int height = 0;

    int Width() const { return width; }
    int Height() const { return height; }
};

struct StagingPlacement {
    // The piece's place in the phase's piece list.
    int pieceIndex = 0;
    int page = 0;
    std::string cellName;
    engine::Vector3 center;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    // The height the piece is scaled to fit (its row's height in the packing layouts).
    float spawnHeight = 0.0f;
};

struct StagingPlan {
    // What the layout returns: page p lies at -(stride * p, 0, 0).
    std::vector<engine::Vector3> pagePositions;
    // Where each page object sits in the world.
    std::vector<engine::Vector3> pageCenters;
    std::vector<StagingPlacement> placements;
    // The largest square a staged piece may show.
    float stagingSize = 0.0f;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
