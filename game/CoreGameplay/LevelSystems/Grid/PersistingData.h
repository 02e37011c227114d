// Writes every placement of a phase into the saved level record and replays the record
// when a level resumes. The record holds at most one entry per piece.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}
namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {
class Validator;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridParameters;

class PersistingData {
public:
    // (piece, x, y, isBooster, isPersistence)
    using PlaceFunction = std::function<void(Blocks::Plovet&, int, int, bool, bool)>;

    PersistingData(Systems::LevelManagers::ILevelDataPersistenceController& controller,
                   GridParameters& parameters, Validation::Validator& validator);
    PersistingData(const PersistingData&) = delete;
    PersistingData& operator=(const PersistingData&) = delete;

    // Places every stored piece that still fits, in placement order, without storing it
    // again. Entries that point past the phase's pieces, no longer fit, or repeat a piece
    // are dropped from the record (written once if anything was dropped).
    void Setup(const PlaceFunction& place);
    // Records the piece's entry (replacing an older entry of the same piece) and saves.
    void Store(Blocks::Plovet& plovet, const Systems::LevelManagers::PlovetPositionHolder& entry);
    // Drops the piece's entry and saves; nothing when it has none.
    void Remove(const Blocks::Plovet& plovet);
    bool WasBlockPlacedUsingBooster(const Blocks::Plovet& plovet) const;

private:
    std::vector<Systems::LevelManagers::PlovetPositionHolder>& Entries();
    int BlockIndexOf(const Blocks::Plovet& plovet) const;
    void EraseEntryOf(int blockIndex);

    Systems::LevelManagers::ILevelDataPersistenceController* controller_;
    GridParameters* parameters_;
    Validation::Validator* validator_;
    // The pieces this phase has stored entries for, by block index.
    std::vector<std::pair<engine::Handle<Blocks::Plovet>, int>> stored_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
