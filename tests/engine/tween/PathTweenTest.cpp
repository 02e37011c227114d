// Catmull-Rom paths and path tweens: through every point, even speed, open
// and closed paths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A small vector type of our own, so the path is shown to need only the
// arithmetic operators and a distance.
struct P2 {
    float x = 0.0f;
    float y = 0.0f;
    P2 operator+(P2 o) const { return {x + o.x, y + o.y}; }
    P2 operator-(P2 o) const { return {x - o.x, y - o.y}; }
    P2 operator*(float s) const { return {x * s, y * s}; }
    static float Distance(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

float Gap(P2 a, P2 b) {
    return P2::Distance(a, b);
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtItsDistance) {
    const std::vector<P2> points{{0, 0}, {2, 3}, {5, 3}, {6, -1}, {9, 0}};
    for (bool closed : {false, true}) {
        CatmullRomPath<P2> path(points, closed, 10);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const P2 at = path.Evaluate(path.DistanceAtPoint(i) / path.Length());
            EXPECT_LT(Gap(at, points[i]), 1e-4f) << "point " << i << " closed " << closed;
        }
        EXPECT_LT(Gap(path.Evaluate(0.0f), points.front()), 1e-6f);
        EXPECT_LT(Gap(path.Evaluate(1.0f), closed ? points.front() : points.back()), 1e-6f);
    }
}

TEST(CatmullRomPathTest, StraightPointsGiveAStraightEvenPath) {
    CatmullRomPath<float> path({0.0f, 1.0f, 2.0f, 3.0f}, false, 10);
    EXPECT_NEAR(path.Length(), 3.0f, 1e-4f);
    for (float f : {0.1f, 0.25f, 0.5f, 0.8f}) {
        EXPECT_NEAR(path.Evaluate(f), 3.0f * f, 1e-4f);
    }
    // One point: no length, always that point.
    CatmullRomPath<float> single({4.0f}, false, 10);
    EXPECT_EQ(single.Evaluate(0.5f), 4.0f);
    EXPECT_THROW(CatmullRomPath<float>({}, false, 10), std::invalid_argument);
}

TEST(PathTweenTest, MovesFromTheCurrentValueThroughEachPointAtAnEvenSpeed) {
    TweenManager tweens;
    // Spans of very different lengths (1, 8 and 8 units).
    P2 position{0.0f, 0.0f};
    const std::vector<P2> points{{1, 0}, {1, 8}, {9, 8}};
    std::vector<float> closest(points.size(), std::numeric_limits<float>::max());
    std::vector<float> stepLengths;
    P2 previous = position;
    tweens
        .Path([&] { return position; },
              [&](const P2& p) {
                  position = p;
                  for (std::size_t i = 0; i < points.size(); ++i) {
                      closest[i] = std::min(closest[i], Gap(p, points[i]));
                  }
                  stepLengths.push_back(Gap(previous, p));
                  previous = p;
              },
              points, 1.0f)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 1000; ++i) {
        tweens.Step(0.001f, 0.001f);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LT(closest[i], 0.05f) << "point " << i;
    }
    EXPECT_LT(Gap(position, points.back()), 1e-6f);
    // Even speed: apart from the first render, the steps differ by well under
    // two to one (timing each span alike would make them differ eightfold).
    float lo = std::numeric_limits<float>::max();
    float hi = 0.0f;
    for (std::size_t i = 1; i < stepLengths.size(); ++i) {
        lo = std::min(lo, stepLengths[i]);
        hi = std::max(hi, stepLengths[i]);
    }
    EXPECT_LT(hi / lo, 1.6f);
}

TEST(PathTweenTest, ClosedPathEndsWhereItStarted) {
    TweenManager tweens;
    float x = 2.0f;
    bool passedFar = false;
    tweens
        .Path([&] { return x; },
              [&](float v) {
                  x = v;
                  passedFar = passedFar || std::abs(v - 6.0f) < 0.05f;
              },
              std::vector<float>{6.0f}, 0.5f, true)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 600; ++i) {
        tweens.Step(0.001f, 0.001f);
    }
    EXPECT_TRUE(passedFar);
    EXPECT_EQ(x, 2.0f);
}

}  // namespace
}  // namespace engine
