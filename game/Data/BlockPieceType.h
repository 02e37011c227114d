// What a square of a piece carries: a letter or an obstacle.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Data {

enum class BlockPieceType : std::int32_t {
    Letter = 0,
    Obstacle = 1,
};

}  // namespace korvel::Plovets::Data
