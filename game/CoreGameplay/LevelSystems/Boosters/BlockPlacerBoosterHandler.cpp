// Choosing and making the block placer's move.
#include "game/CoreGameplay/LevelSystems/Boosters/BlockPlacerBoosterHandler.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "commons/utilities/Extensions/ListExtensions.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Boosters/IGridBoosterController.h"
#include "game/CoreGameplay/LevelSystems/Grid/ILevelGrid.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

using Blocks::Plovet;
using Data::GridElement;

// Runs the block placer as a chain of fallbacks: a staged piece that already fits at a correct
// position goes down at once, otherwise the legal move with the fewest pieces in its way is chosen
// and those are lifted first. With nothing staged, a misplaced piece is taken off the grid and
// enters the same chain. Only this entry point checks the grid for null, so the other methods must
// be reached through it. The piece pointers gathered on the way serve this one call and are not
// kept.
void BlockPlacerBoosterHandler::HandleBlockPlacerBooster(const Plovet* held) {
    // The effect plays even when there turns out to be nothing to place.
    effects_.RaiseFx(Gameflow::GameFx::GameFxEvents::BoosterBlockPlacer);
    auto* grid = controller_.LevelGrid();
    if (grid == nullptr) {
        return;
    }
    // Staged reads this list in order, so the shuffle decides which of several fitting pieces goes
    // down and which move wins a tie.
    korvel::Commons::Extensions::ListExtensions::Shuffle(grid->RemainingPlovetsOnBlockArea());
    if (!Staged(held).empty()) {
        PlacePlovetFromBlockArea(held);
        return;
    }
    for (const auto& handle : grid->MisplacedPlovetsOnPhase()) {
        Plovet* misplaced = handle.Get();
        if (misplaced == nullptr || misplaced == held) {
            continue;
        }
        // It stays where it lies on screen and becomes staged, then goes where it belongs.
        grid->RemovePlovetFromGrid(*misplaced, false);
        // The loop ends with this first removal, so it never steps on through a list that the
        // removal may have changed.
        PlacePlovetFromBlockArea(held);
        return;
    }
}

// Drops handles whose piece is gone as well as the held piece. The list is built anew on each
// call, so a piece taken off the grid between two calls can show up in the second.
std::vector<Plovet*> BlockPlacerBoosterHandler::Staged(const Plovet* held) const {
    std::vector<Plovet*> staged;
    for (const auto& handle : controller_.LevelGrid()->RemainingPlovetsOnBlockArea()) {
        Plovet* piece = handle.Get();
        if (piece != nullptr && piece != held) {
            staged.push_back(piece);
        }
    }
    return staged;
}

// Stops at the first position that fits, which leaves the pieces on the grid alone. With no staged
// piece the fallback finds no move either, logs and returns false.
bool BlockPlacerBoosterHandler::PlacePlovetFromBlockArea(const Plovet* held) {
    const auto staged = Staged(held);
    const auto* grid = controller_.LevelGrid();
    for (Plovet* piece : staged) {
        for (const auto& at : piece->CorrectPositions()) {
            if (grid->CanWordPlovetGridBePlacedOnGrid(*piece, at.x, at.y)) {
                Place(*piece, at);
                return true;
            }
        }
    }
    return PlaceRandomBlockThatEffectsGridMinimum(staged);
}

// Works in two passes: the first tests only the filled squares for legality, the second gathers
// pieces from the whole box. For a 2 by 2 piece with a gap at (1, 1) going to (3, 4), the first
// pass tests (3, 4), (4, 4) and (3, 5), while the second also looks at (4, 5). An empty list means
// a legal move with nothing to lift, which differs from no list at all.
std::optional<std::vector<Plovet*>> BlockPlacerBoosterHandler::Blockers(const Plovet& piece,
                                                                        Data::GridIndex at) const {
    const auto* grid = controller_.LevelGrid();
    const auto& current = grid->GridElements();
    const auto& squares = piece.GridElements();
    for (int row = 0; row < squares.Height(); ++row) {
        for (int column = 0; column < squares.Width(); ++column) {
            if (!Data::EnumConversionUtility::IsNotEmpty(squares.At(column, row))) {
                continue;
            }
            const int x = at.x + column;
            const int y = at.y + row;
            if (!current.IsInside(x, y)) {
                return std::nullopt;
            }
            // A fixed letter, obstacle or void can never make room, nor can a piece the
            // block placer put down, which can never be lifted again.
            const Plovet* under = grid->PlovetInGrid(x, y);
            if (current.At(x, y) != GridElement::Blank &&
                (under == nullptr || grid->WasPlacedByBooster(*under))) {
                return std::nullopt;
            }
        }
    }
    // Every liftable piece in the piece's box makes room.
    std::vector<Plovet*> blockers;
    for (int y = at.y; y < at.y + piece.Height(); ++y) {
        for (int x = at.x; x < at.x + piece.Width(); ++x) {
            // Only a gap of the box can lie outside here, since the first pass has rejected
            // positions with a filled square beyond the grid.
            if (!current.IsInside(x, y)) {
                continue;
            }
            Plovet* other = grid->PlovetInGrid(x, y);
            // A piece covering three cells of the box is met three times but listed once, so the
            // list's size counts pieces, not cells, when moves are compared.
            if (other != nullptr && !grid->WasPlacedByBooster(*other) &&
                std::find(blockers.begin(), blockers.end(), other) == blockers.end()) {
                blockers.push_back(other);
            }
        }
    }
    return blockers;
}

bool BlockPlacerBoosterHandler::PlaceRandomBlockThatEffectsGridMinimum(
    const std::vector<Plovet*>& staged) {
    std::optional<Move> best;
    for (Plovet* piece : staged) {
        for (const auto& at : piece->CorrectPositions()) {
            auto blockers = Blockers(*piece, at);
            // The strict comparison keeps the earlier move on a tie: with 2, 1 and 1 blockers the
            // second move wins.
            if (blockers && (!best || blockers->size() < best->blockers.size())) {
                best = Move{piece, at, std::move(*blockers)};
            }
        }
    }
    if (!best) {
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            "[BlockPlacer] No piece can be placed without moving a fixed piece.");
        return false;
    }
    auto* grid = controller_.LevelGrid();
    // The blockers were gathered before the first removal, so lifting one does not disturb this
    // loop.
    for (Plovet* blocker : best->blockers) {
        grid->RemovePlovetFromGrid(*blocker, true);
    }
    if (!grid->CanWordPlovetGridBePlacedOnGrid(*best->piece, best->at.x, best->at.y)) {
        // Only a locked cell can still be in the way; the lifted pieces are back in staging.
        korvel::Commons::Utility::Debug::DebugWrapper::Log(
            "[BlockPlacer] The chosen position is still blocked after clearing room.");
        return false;
    }
    Place(*best->piece, best->at);
    return true;
}

// Both ways of finding a move end here. The flags passed on mark the placement as a booster's and
// not as a restored one.
void BlockPlacerBoosterHandler::Place(Plovet& piece, Data::GridIndex at) {
    piece.BlockPlacerBoosterUsed();
    controller_.LevelGrid()->PlacePlovetOnGrid(piece, at.x, at.y, true, false);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
