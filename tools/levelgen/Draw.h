// Seeded draws that give the same sequence with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace plovets::tools {

// A uniform draw from [0, n); n must be positive.
inline std::size_t Draw(std::mt19937& rng, std::size_t n) {
    const std::uint64_t range = static_cast<std::uint64_t>(std::mt19937::max()) + 1;
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = rng();
    while (value >= limit) {
        value = rng();
    }
    return static_cast<std::size_t>(value % n);
}

// True with probability percent / 100.
inline bool Chance(std::mt19937& rng, int percent) {
    return static_cast<int>(Draw(rng, 100)) < percent;
}

template <class T>
void Shuffle(std::vector<T>& items, std::mt19937& rng) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[Draw(rng, i)]);
    }
}

}  // namespace plovets::tools
