// A 128-bit random identifier (RFC 4122 version 4) and its usual text form
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". One generator serves the whole
// engine: countdown ids, transition ids and anything else that needs a
// name nobody else will pick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // A fresh random id (a per-thread generator seeded from the device).
    static Guid NewGuid();
    // The all-zero id, which NewGuid never returns.
    static constexpr Guid Empty() { return Guid{}; }

    bool IsEmpty() const { return high == 0 && low == 0; }
    // Lower-case text with dashes, 36 characters.
    std::string ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.high ^ (id.low * 0x9E3779B97F4A7C15ull));
    }
};
