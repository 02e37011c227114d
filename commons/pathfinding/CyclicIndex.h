// Wraps an index around a ring of n items: -1 is the last, n the first.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace korvel::Commons::Utility::Poly {

inline std::size_t CyclicIndex(long long index, std::size_t count) {
    if (count == 0) {
        throw std::out_of_range("Index into an empty cyclic container");
    }
    const auto n = static_cast<long long>(count);
    long long wrapped = index % n;
    if (wrapped < 0) {
        wrapped += n;
    }
    return static_cast<std::size_t>(wrapped);
}

}  // namespace korvel::Commons::Utility::Poly
