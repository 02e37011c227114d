// A key of a phase: forming its word unlocks every cell of its colour.
#pragma once

#include <string>

#include "game/Data/LockType.h"

namespace korvel::Plovets::Data {

struct LockKey {
    std::string word;
    LockType type = LockType::None;

    friend bool operator==(const LockKey&, const LockKey&) = default;
};

}  // namespace korvel::Plovets::Data
