// Keeps query results in their reporting order, nearest first and, at the
// same distance, the earlier registered collider first, inside a fixed-size
// buffer that is never reallocated.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class HitOrder {
public:
    // Distances closer than this count as equal, so that the same geometry
    // found along slightly different arithmetic orders still ties.
    static constexpr float kTieTolerance = 1e-5f;

    static bool Before(float distanceA, std::uint64_t orderA, float distanceB,
                       std::uint64_t orderB) {
        if (std::fabs(distanceA - distanceB) > kTieTolerance) {
            return distanceA < distanceB;
        }
        return orderA < orderB;
    }

    // Puts `hit` into buffer[0, count) keeping the order; when the buffer is
    // full the farthest hit drops out. Returns the new count.
    template <class Hit, class Key>
    static std::size_t Insert(std::span<Hit> buffer, std::size_t count, Hit hit, Key key) {
        if (buffer.empty()) {
            return 0;
        }
        const auto [distance, order] = key(hit);
        std::size_t at = count;
        while (at > 0) {
            const auto [d, o] = key(buffer[at - 1]);
            if (!Before(distance, order, d, o)) {
                break;
            }
            --at;
        }
        if (at >= buffer.size()) {
            return count;
        }
        const std::size_t last = count < buffer.size() ? count : buffer.size() - 1;
        for (std::size_t i = last; i > at; --i) {
            buffer[i] = std::move(buffer[i - 1]);
        }
        buffer[at] = std::move(hit);
        return count < buffer.size() ? count + 1 : count;
    }
};

}  // namespace engine
