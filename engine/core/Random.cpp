// xorshift128 with a splitmix-style seeding of its four words.
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace engine {

namespace {

// Holds the one generator behind all random values: four 32-bit words and the mutex that guards
// them. It starts from a device seed until InitState replaces it, and every float, integer and
// point is built from calls to Next. The lock covers a single draw, so threads drawing together
// share one sequence in no fixed order.
struct State {
    std::mutex mutex;
    std::uint32_t s[4];
    State() { Seed(std::random_device{}()); }
    void Seed(std::uint32_t seed) {
        std::uint64_t z = seed;
        for (auto& word : s) {
            z += 0x9E3779B97F4A7C15ull;
            std::uint64_t v = z;
            v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
            v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>(v ^ (v >> 31));
        }
        // An all-zero state would produce zeros forever.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) {
            s[0] = 1;
        }
    }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.Seed(seed);
}

std::uint32_t Random::Next() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::uint32_t* s = state.s;
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

float Random::value() {
    // 23 bits convert to float exactly, and dividing by the largest value makes 1 reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Avoids a modulo by zero below and uses up no draw.
    if (min == max) {
        return min;
    }
    // 64 bits, because the distance between two ints can overflow an int.
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    std::uint64_t width = static_cast<std::uint64_t>(span < 0 ? -span : span);
    std::int64_t offset = static_cast<std::int64_t>(Next() % width);
    // Range(5, 2) has span -3 and width 3, so offsets 0 to 2 give 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        Vector2 p{value() * 2.0f - 1.0f, value() * 2.0f - 1.0f};
        // Points in the square's corners are drawn again, which keeps the rest uniform; the number
        // of draws therefore varies.
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

}  // namespace engine
