// The live board of a phase: the element in every cell, the drawn cells, which piece and
// which square lie on each cell, where each placed piece sits, and which pieces are still
// in staging.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/Data/GridIndex.h"
#include "game/Data/RowData.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class BlockPiece;
class Plovet;
}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridCell;
class GridParameters;

class CurrentGridState {
public:
    using PlovetList = std::vector<engine::Handle<Blocks::Plovet>>;

    // Copies the level data's rows; cells missing from a short row stay Blank.
    CurrentGridState(const std::vector<Data::RowData>& rows, const GridParameters& parameters);
    CurrentGridState(const CurrentGridState&) = delete;
    CurrentGridState& operator=(const CurrentGridState&) = delete;

    void AssignCell(int x, int y, GridCell& cell);
    void AssignPiece(int x, int y, Blocks::BlockPiece& piece);

    bool DoesGridHaveThePlovet(const Blocks::Plovet& plovet) const;
    // The placement index of a placed piece.
    std::optional<Data::GridIndex> PositionOf(const Blocks::Plovet& plovet) const;
    // Writes the piece's letters and obstacles into the cells it covers.
    void PutOnGrid(Blocks::Plovet& plovet, int x, int y, std::optional<float> boosterDelay);
    void TransferPlovetToGrid(Blocks::Plovet& plovet, int x, int y);
    void AddPlovetToMisplacedPlovets(Blocks::Plovet& plovet);
    void RemovePlovetFromMisplacedPlovets(const Blocks::Plovet& plovet);
    // False when the piece is not on the grid; otherwise clears its cells and puts it back
    // at the end of the staging list.
    [[nodiscard]] bool TryRemoveBlock(Blocks::Plovet& plovet);

    void HighlightCell(int x, int y);
    void ResetHighlightedCells();

    void ResetHorizontalWordOfThePiece(int x, int y);
    void ResetVerticalWordOfThePiece(int x, int y);
    void SetHorizontalValidWordThatBlockPiece(int x, int y, const std::string& word, float delay,
                                              bool isBonusWord);
    void SetVerticalValidWordThatBlockPiece(int x, int y, const std::string& word, float delay,
                                            bool isBonusWord);
    void SetHorizontalInvalidWordThatBlockPiece(int x, int y, const std::string& word, float delay);
    void SetVerticalInvalidWordThatBlockPiece(int x, int y, const std::string& word, float delay);

    void Release();

    int Width() const { return elements_.Width(); }
    int Height() const { return elements_.Height(); }
    const Validation::ElementGrid& GridElements() const { return elements_; }
    // Null at Void cells.
    GridCell* GridCellAt(int x, int y) const;
    // The piece covering the cell; null for free cells and fixed squares. Inline: the word
    // check asks for every letter of every scan.
    Blocks::Plovet* PlovetAt(int x, int y) const {
        return elements_.IsInside(x, y) && !plovetsInGrid_.empty()
                   ? plovetsInGrid_[Index(x, y)].Get()
                   : nullptr;
    }
    Blocks::BlockPiece* BlockPieceAt(int x, int y) const {
        return elements_.IsInside(x, y) ? gridBlockPieces_[Index(x, y)].Get() : nullptr;
    }
    const std::vector<std::pair<engine::Handle<Blocks::Plovet>, Data::GridIndex>>&
    PlovetToGridPositionMap() const {
        return placed_;
    }
    // Shared with the piece controller, which lays out what is left in staging.
    std::shared_ptr<PlovetList> RemainingPlovetsOnBlockArea = std::make_shared<PlovetList>();
    PlovetList MisplacedPlovetsOnPhase;
    std::vector<std::string> CurrentValidWords;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
               static_cast<std::size_t>(x);
    }
    void SetCell(Blocks::Plovet* plovet, int x, int y, Data::GridElement element,
                 Blocks::BlockPiece* piece);

    Validation::ElementGrid elements_;
    std::vector<engine::Handle<GridCell>> cells_;
    std::vector<engine::Handle<Blocks::Plovet>> plovetsInGrid_;
    std::vector<engine::Handle<Blocks::BlockPiece>> gridBlockPieces_;
    std::vector<std::pair<engine::Handle<Blocks::Plovet>, Data::GridIndex>> placed_;
    std::vector<engine::Handle<GridCell>> highlightedCells_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
