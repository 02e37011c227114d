// The colour of a locked cell and of the key that opens it.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Data {

enum class LockType : std::int32_t {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4,
};

}  // namespace korvel::Plovets::Data
