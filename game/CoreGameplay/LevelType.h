// The kind of a level; only standard levels are ever produced.
#pragma once

#include <cstdint>

namespace korvel::Plovets::CoreGameplay {

enum class LevelType : std::int32_t {
    None = 0,
    Standard = 1,
    Daily = 2,
};

}  // namespace korvel::Plovets::CoreGameplay
