// The block placer: puts one staged piece onto the grid at a correct position. When no
// staged piece fits anywhere it clears room by sending the fewest pieces back to staging,
// but only when the move is legal: every square of the chosen piece lands inside the grid
// on a cell that is blank or covered by a piece that may be lifted, and the piece the
// player is holding is never taken.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class IGridBoosterController;

class BlockPlacerBoosterHandler {
public:
    BlockPlacerBoosterHandler(const IGridBoosterController& controller, ICoreEffects& effects)
        : controller_(controller), effects_(effects) {}
    BlockPlacerBoosterHandler(const BlockPlacerBoosterHandler&) = delete;
    BlockPlacerBoosterHandler& operator=(const BlockPlacerBoosterHandler&) = delete;

    // held: the piece in the player's hand, if any; it is never moved.
    void HandleBlockPlacerBooster(const Blocks::Plovet* held);

private:
    struct Move {
        Blocks::Plovet* piece = nullptr;
        Data::GridIndex at;
        std::vector<Blocks::Plovet*> blockers;
    };

    bool PlacePlovetFromBlockArea(const Blocks::Plovet* held);
    bool PlaceRandomBlockThatEffectsGridMinimum(const std::vector<Blocks::Plovet*>& staged);
    // The pieces that must leave for the piece to go at `at`; nothing when the move cannot
    // be made legally.
    std::optional<std::vector<Blocks::Plovet*>> Blockers(const Blocks::Plovet& piece,
                                                         Data::GridIndex at) const;
    void Place(Blocks::Plovet& piece, Data::GridIndex at);
    std::vector<Blocks::Plovet*> Staged(const Blocks::Plovet* held) const;

    const IGridBoosterController& controller_;
    ICoreEffects& effects_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
