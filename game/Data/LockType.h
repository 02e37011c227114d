// The colour of a locked cell and of the key that opens it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Data {

enum class LockType : std::int32_t {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4,
};

}  // namespace korvel::Plovets::Data

// The names level files use; the level reader and the level writer both go by this table.
template <>
struct engine::EnumNames<korvel::Plovets::Data::LockType> {
    using E = korvel::Plovets::Data::LockType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{{{E::None, "None"},
                                                                           {E::Red, "Red"},
                                                                           {E::Green, "Green"},
                                                                           {E::Blue, "Blue"},
                                                                           {E::Yellow, "Yellow"}}};
};
