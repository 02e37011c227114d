// How hard a level is meant to be; chooses its label and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Data {

enum class LevelDifficulty : std::int32_t {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    VeryHard = 4,
};

}  // namespace korvel::Plovets::Data

// The names level files use; the level reader and the level writer both go by this table.
template <>
struct engine::EnumNames<korvel::Plovets::Data::LevelDifficulty> {
    using E = korvel::Plovets::Data::LevelDifficulty;
    static constexpr std::array<std::pair<E, std::string_view>, 5> values{
        {{E::None, "None"},
         {E::Easy, "Easy"},
         {E::Medium, "Medium"},
         {E::Hard, "Hard"},
         {E::VeryHard, "VeryHard"}}};
};
