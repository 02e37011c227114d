// Where the piggy bank stands: not yet set up, waiting for its level, filling, or full and
// ready to be bought out.
#pragma once

namespace korvel::Commons::PiggyBankSystem {

enum class PiggyBankState {
    NA = 0,
    Locked = 1,
    Collecting = 2,
    Full = 3,
};

}  // namespace korvel::Commons::PiggyBankSystem
