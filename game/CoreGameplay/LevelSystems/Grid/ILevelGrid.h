// The phase grid as the boosters use it: placement questions and requests, and what lies
// where.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridCell;

class ILevelGrid {
public:
    using PlovetList = std::vector<engine::Handle<Blocks::Plovet>>;

    virtual ~ILevelGrid() = default;
    virtual bool CanWordPlovetGridBePlacedOnGrid(const Blocks::Plovet& plovet, int x,
                                                 int y) const = 0;
    virtual void PlacePlovetOnGrid(Blocks::Plovet& plovet, int x, int y, bool isBooster,
                                   bool isPersistence) = 0;
    virtual void RemovePlovetFromGrid(Blocks::Plovet& plovet, bool returnToSpawnPos) = 0;
    virtual const PlovetList& RemainingPlovetsOnBlockArea() const = 0;
    virtual const PlovetList& MisplacedPlovetsOnPhase() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual const Validation::ElementGrid& GridElements() const = 0;
    // The piece covering a cell; null for free cells and fixed squares.
    virtual Blocks::Plovet* PlovetInGrid(int x, int y) const = 0;
    // Null at Void cells.
    virtual GridCell* GridCellAt(int x, int y) const = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
