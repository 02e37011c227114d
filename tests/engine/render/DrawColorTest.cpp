// Colours from floats round to bytes exactly as lround of the clamped value
// would: around every half step, at the ends, and for what is no number.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/DrawColor.h"

namespace engine {
namespace {

std::uint8_t Expected(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

TEST(DrawColorTest, FloatsRoundToTheNearestByteWithHalvesAwayFromZero) {
    std::vector<float> values{0.0f,
                              -0.0f,
                              1.0f,
                              -1.0f,
                              2.0f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::denorm_min(),
                              0.5f / 255.0f};
    // A few floats either side of every half step between two bytes, where
    // a rounding that is off by one would show.
    for (int step = 0; step < 256; ++step) {
        float v = (static_cast<float>(step) + 0.5f) / 255.0f;
        for (int i = 0; i < 4; ++i) {
            v = std::nextafter(v, 0.0f);
        }
        for (int i = 0; i < 9; ++i) {
            values.push_back(v);
            v = std::nextafter(v, 2.0f);
        }
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-0.25f, 1.25f);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(anywhere(random));
    }
    for (float v : values) {
        const DrawColor c = DrawColor::FromFloats(v, v, v, v);
        ASSERT_EQ(c.r, Expected(v)) << "for " << v;
        ASSERT_EQ(c.a, Expected(v)) << "for " << v;
    }
    EXPECT_EQ(DrawColor::FromFloats(std::nanf(""), 0, 0, 0).r, 0);
}

}  // namespace
}  // namespace engine
