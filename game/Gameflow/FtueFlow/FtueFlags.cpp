// Setting and clearing the tutorial flags.
#include "game/Gameflow/FtueFlow/FtueFlags.h"

#include <stdexcept>
#include <string>

namespace korvel::Plovets::Gameflow::FtueFlow {

// Keeps one bool per flag, indexed by enumerator value, and announces every write. SetFlag and
// ClearFlag both go through Update, which rejects an index beyond the registry before changing
// anything.
void FtueFlags::Initialize() {
    flagRegistry.assign(Domain::FlagTypeNames.size(), false);
}

void FtueFlags::SetFlag(Domain::FlagTypes type) { Update(type, true); }

void FtueFlags::ClearFlag(Domain::FlagTypes type) { Update(type, false); }

bool FtueFlags::ReadFlag(Domain::FlagTypes type) const {
    return flagRegistry.at(static_cast<std::size_t>(type));
}

void FtueFlags::Update(Domain::FlagTypes type, bool value) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= flagRegistry.size()) {
        throw std::out_of_range("[FtueFlags] Unknown flag " + std::to_string(index));
    }
    flagRegistry[index] = value;
    // Raised after the store, so a listener that reads the flag sees the new value. Setting an
    // already set flag raises again, which lets a waiting WaitForFlag finish.
    OnFlagUpdated.Raise(type, value);
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow
