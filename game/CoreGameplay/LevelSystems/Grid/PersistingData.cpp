// Saved placements of a phase.
#include "game/CoreGameplay/LevelSystems/Grid/PersistingData.h"

#include <algorithm>

#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

using Systems::LevelManagers::PlovetPositionHolder;

// Keeps a phase's placements in the controller's level record, with stored_ linking each recorded
// piece to its block index. Setup replays the record once the phase's pieces are in
// AllPlovetsInPhase and fills stored_; Store and Remove then change both sides and save at once.
// Remove and the booster query find a piece through stored_, so they only know pieces that Setup
// or Store has seen. The three collaborators are held as plain pointers and must outlive this
// object.
PersistingData::PersistingData(Systems::LevelManagers::ILevelDataPersistenceController& controller,
                               GridParameters& parameters, Validation::Validator& validator)
    : controller_(&controller), parameters_(&parameters), validator_(&validator) {}

std::vector<PlovetPositionHolder>& PersistingData::Entries() {
    return controller_->LevelPersistence().plovetPositionHolder;
}

void PersistingData::Setup(const PlaceFunction& place) {
    // Work on a copy: placing runs scans whose listeners may look at the record.
    const std::vector<PlovetPositionHolder> stored = Entries();
    std::vector<PlovetPositionHolder> kept;
    const int count = static_cast<int>(parameters_->AllPlovetsInPhase.size());
    for (const auto& entry : stored) {
        if (entry.blockIndex < 0 || entry.blockIndex >= count) {
            continue;
        }
        Blocks::Plovet* plovet =
            parameters_->AllPlovetsInPhase[static_cast<std::size_t>(entry.blockIndex)].Get();
        // Only entries already placed count as repeats, so a second entry of a piece is still
        // tried when its first did not fit.
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const auto& k) {
            return k.blockIndex == entry.blockIndex;
        });
        if (plovet == nullptr || repeated) {
            continue;
        }
        int x = entry.holder.x;
        int y = entry.holder.y;
        bool fits = false;
        // A booster piece goes to its first correct position if that is open, even when the record
        // names another square; otherwise the recorded square is tried like that of an ordinary
        // piece.
        if (entry.booster && !plovet->CorrectPositions().empty()) {
            const auto solution = plovet->CorrectPositions().front();
            if (validator_->CanWordPlovetGridBePlacedOnGrid(*plovet, solution.x, solution.y)) {
                x = solution.x;
                y = solution.y;
                fits = true;
            }
        }
        if (!fits) {
            fits = validator_->CanWordPlovetGridBePlacedOnGrid(*plovet, x, y);
        }
        if (!fits) {
            continue;
        }
        PlovetPositionHolder placed(entry.blockIndex, x, y, entry.booster);
        kept.push_back(placed);
        // Registered before placing, so a lookup made while the piece is being placed already
        // finds its index.
        stored_.emplace_back(plovet, entry.blockIndex);
        // Each piece is placed before the next entry is checked, so later fits are judged against
        // a board that holds the earlier ones.
        place(*plovet, x, y, entry.booster, true);
    }
    if (kept != Entries()) {
        Entries() = std::move(kept);
        controller_->SerializePersistence();
    }
}

void PersistingData::Store(Blocks::Plovet& plovet, const PlovetPositionHolder& entry) {
    // Erasing first and appending last keeps the record in placement order, which Setup replays:
    // with pieces 0, 1, 2 recorded, storing 1 again leaves 0, 2, 1.
    EraseEntryOf(entry.blockIndex);
    stored_.erase(std::remove_if(stored_.begin(), stored_.end(),
                                 [&](const auto& s) { return s.second == entry.blockIndex; }),
                  stored_.end());
    stored_.emplace_back(&plovet, entry.blockIndex);
    Entries().push_back(entry);
    controller_->SerializePersistence();
}

void PersistingData::Remove(const Blocks::Plovet& plovet) {
    const int blockIndex = BlockIndexOf(plovet);
    if (blockIndex < 0) {
        return;
    }
    stored_.erase(std::remove_if(stored_.begin(), stored_.end(),
                                 [&](const auto& s) { return s.second == blockIndex; }),
                  stored_.end());
    EraseEntryOf(blockIndex);
    controller_->SerializePersistence();
}

bool PersistingData::WasBlockPlacedUsingBooster(const Blocks::Plovet& plovet) const {
    const int blockIndex = BlockIndexOf(plovet);
    if (blockIndex < 0) {
        return false;
    }
    const auto& entries = controller_->LevelPersistence().plovetPositionHolder;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e.blockIndex == blockIndex && e.booster; });
}

int PersistingData::BlockIndexOf(const Blocks::Plovet& plovet) const {
    // Compares addresses through the handles; the -1 for an unknown piece is what callers test as
    // negative.
    for (const auto& [handle, blockIndex] : stored_) {
        if (handle.Get() == &plovet) {
            return blockIndex;
        }
    }
    return -1;
}

// Changes the record in memory only; the callers save afterwards, so a replacement in Store costs
// one write.
void PersistingData::EraseEntryOf(int blockIndex) {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.blockIndex == blockIndex; }),
                  entries.end());
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
