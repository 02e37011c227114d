// The drag input's per-frame limit: a jump of the pointer reaches the piece as a move of at
// most the limit in the same direction, and the next move is measured from where the pointer
// really is.
#include "game/CoreGameplay/Player/DragInput.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"

namespace {

using engine::Vector3;
using korvel::Plovets::CoreGameplay::Player::DragInput;

class DragInputTest : public engine::testing::EngineFixture {};

TEST_F(DragInputTest, AJumpIsLimitedToTheFrameMaximumKeepingItsDirection) {
    auto& input = engine::GameObject::Create("Play Area Input").AddComponent<DragInput>();
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 delta;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0.5f, 0, 0}},          {{1, 1, 0}, {1, -2, 0}, {0, -0.5f, 0}},
        {{0, 0, 0}, {0.3f, 0.4f, 0}, {0.3f, 0.4f, 0}},  // exactly the limit: unchanged
        {{0, 0, 0}, {0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}}, {{0, 0, 0}, {3, 4, 0}, {0.3f, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input.LimitedDelta(c.from, c.to), c.delta) << c.to.x << "," << c.to.y;
    }
}

}  // namespace
