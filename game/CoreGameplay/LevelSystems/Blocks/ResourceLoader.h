// The names of the object templates the puzzle builds its cells, squares and keys from,
// and their registration with the running engine.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class ResourceLoader {
public:
    ResourceLoader() = delete;

    static constexpr const char* BlockPiece = "BlockPiece";
    static constexpr const char* GridCell = "GridCell";
    static constexpr const char* PlovetCell = "PlovetCell";
    static constexpr const char* Key = "Key";

    // Sorting layers: cells paint first, squares (and the cells' padlocks) over them, keys
    // on top of those, and a held piece above everything the grid holds.
    static constexpr int CellSortingLayer = 0;
    static constexpr int SquareSortingLayer = 1;
    static constexpr int KeySortingLayer = 2;
    static constexpr int HeldSquareSortingLayer = 3;

    // Registers the four templates with the running engine (replacing earlier ones).
    static void RegisterTemplates();
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
