// The live board of a phase.
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"

#include <algorithm>

#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

using Blocks::BlockPiece;
using Blocks::Plovet;
using Data::EnumConversionUtility;

// Keeps the board as parallel arrays, one entry per cell, beside lists of placed, staged and
// misplaced pieces. Placing a piece takes two calls: PutOnGrid fills the cells it covers, and
// TransferPlovetToGrid moves it from staging to the placed list. TryRemoveBlock undoes both, and
// it finds the cells from the index recorded by the transfer, so a piece that was only put on the
// grid can't be removed. Highlighting and word results pass through to the drawn cells and
// squares, and positions without one are skipped.
CurrentGridState::CurrentGridState(const std::vector<Data::RowData>& rows,
                                   const GridParameters& parameters)
    : elements_(Validation::ElementGrid::FromRows(rows, parameters.Width, parameters.Height)) {
    // Entries are stored row by row, as Index computes them: a board 5 wide and 4 high has 20, and
    // cell (3, 2) is entry 2 * 5 + 3 = 13.
    const auto count = static_cast<std::size_t>(parameters.Width * parameters.Height);
    cells_.resize(count);
    plovetsInGrid_.resize(count);
    gridBlockPieces_.resize(count);
}

// There is no range check here, so the caller must pass a position on the board. With a width of
// 5, (5, 0) would land on the entry of (0, 1).
void CurrentGridState::AssignCell(int x, int y, GridCell& cell) {
    cells_[Index(x, y)] = &cell;
}

// Sets the square alone and leaves the covering piece null, which is how a fixed square differs
// from one that belongs to a placed piece.
void CurrentGridState::AssignPiece(int x, int y, BlockPiece& piece) {
    gridBlockPieces_[Index(x, y)] = &piece;
}

bool CurrentGridState::DoesGridHaveThePlovet(const Plovet& plovet) const {
    return PositionOf(plovet).has_value();
}

// Compares by address, so two pieces of the same shape stay distinct. The result is the index
// given at placement, from which the piece's own columns and rows are counted.
std::optional<Data::GridIndex> CurrentGridState::PositionOf(const Plovet& plovet) const {
    for (const auto& [handle, index] : placed_) {
        if (handle.Get() == &plovet) {
            return index;
        }
    }
    return std::nullopt;
}

void CurrentGridState::PutOnGrid(Plovet& plovet, int x, int y, std::optional<float> boosterDelay) {
    const auto& elements = plovet.GridElements();
    for (int i = 0; i < elements.Height(); ++i) {
        for (int j = 0; j < elements.Width(); ++j) {
            const auto element = elements.At(j, i);
            // Gaps in the piece's rectangle are skipped, so whatever already lies under them, such
            // as part of a neighbouring piece, stays as it is.
            if (!EnumConversionUtility::IsNotEmpty(element)) {
                continue;
            }
            // j is the column and i the row within the piece: placed at (2, 1), its element at
            // column 1, row 0 goes to (3, 1).
            SetCell(&plovet, x + j, y + i, element, plovet.BlockPieceAt(j, i));
            if (GridCell* cell = GridCellAt(x + j, y + i)) {
                cell->DisableLetterText();
                // A delay marks a booster placement, whose cell effect has to wait; without one
                // the cell reacts at once.
                if (boosterDelay.has_value()) {
                    cell->BlockPlacerBoosterUsed(*boosterDelay);
                } else {
                    cell->BlockPlaced();
                }
            }
        }
    }
}

// Writes element, square and piece together so the three arrays can't disagree about a cell. A
// null piece and square with Blank frees it.
void CurrentGridState::SetCell(Plovet* plovet, int x, int y, Data::GridElement element,
                               BlockPiece* piece) {
    elements_.Set(x, y, element);
    gridBlockPieces_[Index(x, y)] = piece;
    plovetsInGrid_[Index(x, y)] = plovet;
}

// Appends without looking for an earlier entry, so the piece must not be on the grid yet; a second
// entry would leave PositionOf answering with the older index.
void CurrentGridState::TransferPlovetToGrid(Plovet& plovet, int x, int y) {
    placed_.emplace_back(&plovet, Data::GridIndex{x, y});
    auto& remaining = *RemainingPlovetsOnBlockArea;
    remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                   [&](const auto& handle) { return handle.Get() == &plovet; }),
                    remaining.end());
    AddPlovetToMisplacedPlovets(plovet);
}

void CurrentGridState::AddPlovetToMisplacedPlovets(Plovet& plovet) {
    if (plovet.IsInCorrectPlace()) {
        return;
    }
    // A piece is listed at most once, however often this is called while it is misplaced.
    const bool listed = std::any_of(MisplacedPlovetsOnPhase.begin(), MisplacedPlovetsOnPhase.end(),
                                    [&](const auto& handle) { return handle.Get() == &plovet; });
    if (!listed) {
        MisplacedPlovetsOnPhase.emplace_back(&plovet);
    }
}

void CurrentGridState::RemovePlovetFromMisplacedPlovets(const Plovet& plovet) {
    auto& list = MisplacedPlovetsOnPhase;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& handle) { return handle.Get() == &plovet; }),
               list.end());
}

bool CurrentGridState::TryRemoveBlock(Plovet& plovet) {
    // The index is a copy, taken before anything is cleared, so it stays usable until the placed
    // entry is erased below.
    const auto position = PositionOf(plovet);
    if (!position.has_value()) {
        return false;
    }
    const auto& elements = plovet.GridElements();
    for (int i = 0; i < elements.Height(); ++i) {
        for (int j = 0; j < elements.Width(); ++j) {
            if (!Data::IsSquareElement(elements.At(j, i))) {
                continue;
            }
            SetCell(nullptr, position->x + j, position->y + i, Data::GridElement::Blank, nullptr);
            if (GridCell* cell = GridCellAt(position->x + j, position->y + i)) {
                // Brings back the hint that PutOnGrid hid; cells without a hint letter are
                // unaffected.
                cell->TryToEnableLetterText();
            }
        }
    }
    placed_.erase(std::remove_if(placed_.begin(), placed_.end(),
                                 [&](const auto& entry) { return entry.first.Get() == &plovet; }),
                  placed_.end());
    RemainingPlovetsOnBlockArea->emplace_back(&plovet);
    // A piece in staging no longer counts as misplaced; it is judged again on its next transfer.
    RemovePlovetFromMisplacedPlovets(plovet);
    return true;
}

void CurrentGridState::HighlightCell(int x, int y) {
    if (GridCell* cell = GridCellAt(x, y)) {
        cell->ToggleHighlighting(true);
        // Remembered so that the reset touches just these cells instead of the whole board. A cell
        // highlighted twice is listed twice, which merely switches it off twice.
        highlightedCells_.emplace_back(cell);
    }
}

void CurrentGridState::ResetHighlightedCells() {
    for (const auto& handle : highlightedCells_) {
        // The handle may no longer lead to a cell, so it is checked before use.
        if (GridCell* cell = handle.Get()) {
            cell->ToggleHighlighting(false);
        }
    }
    highlightedCells_.clear();
}

void CurrentGridState::ResetHorizontalWordOfThePiece(int x, int y) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->ResetHorizontalWordThatBlockPieceIsPartOf();
    }
}

void CurrentGridState::ResetVerticalWordOfThePiece(int x, int y) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->ResetVerticalWordThatBlockPieceIsPartOf();
    }
}

void CurrentGridState::SetHorizontalValidWordThatBlockPiece(int x, int y, const std::string& word,
                                                            float delay, bool isBonusWord) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->SetHorizontalValidWordThatBlockPieceIsPartOf(word, delay, isBonusWord);
    }
}

void CurrentGridState::SetVerticalValidWordThatBlockPiece(int x, int y, const std::string& word,
                                                          float delay, bool isBonusWord) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->SetVerticalValidWordThatBlockPieceIsPartOf(word, delay, isBonusWord);
    }
}

void CurrentGridState::SetHorizontalInvalidWordThatBlockPiece(int x, int y, const std::string& word,
                                                              float delay) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->SetHorizontalInvalidWordThatBlockPieceIsPartOf(word, delay);
    }
}

void CurrentGridState::SetVerticalInvalidWordThatBlockPiece(int x, int y, const std::string& word,
                                                            float delay) {
    if (BlockPiece* piece = BlockPieceAt(x, y)) {
        piece->SetVerticalInvalidWordThatBlockPieceIsPartOf(word, delay);
    }
}

void CurrentGridState::Release() {
    cells_.clear();
    plovetsInGrid_.clear();
    placed_.clear();
    highlightedCells_.clear();
    // A new list is made instead of clearing the old one, so others who share the old list keep
    // its contents. They must fetch the pointer again to see later changes.
    RemainingPlovetsOnBlockArea = std::make_shared<PlovetList>();
    MisplacedPlovetsOnPhase.clear();
}

GridCell* CurrentGridState::GridCellAt(int x, int y) const {
    // The elements keep their size after Release while the cell array is empty, so being inside
    // the board isn't enough to index it.
    return elements_.IsInside(x, y) && !cells_.empty() ? cells_[Index(x, y)].Get() : nullptr;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
