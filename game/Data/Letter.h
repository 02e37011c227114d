// A letter A to Z, with the same codes as the letter values of GridElement.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Data {

enum class Letter : std::int32_t {
    A = 65,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z = 90,
};

}  // namespace korvel::Plovets::Data
