// Tweens on the running engine: transform tweens stepped by the frame loop,
// and dead targets.
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Drives tweens purely by stepping engine frames, then reads the transform and the tween handle.
// Durations turn into frame counts at 1/60 s a frame, so a 0.5 s tween needs 30 steps.
class TweensTest : public EngineFixture {};

TEST_F(TweensTest, TransformTweensAreSteppedByTheFrameLoop) {
    GameObject& piece = GameObject::Create("Piece");
    Tween move = Tweens::Move(piece.transform(), {2.0f, 4.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    Tweens::Scale(piece.transform(), {2.0f, 2.0f, 2.0f}, 0.5f);
    // 15 of the 30 frames is the halfway point, where linear easing gives half of (2, 4, 0).
    Step(15);
    EXPECT_EQ(piece.transform().position(), Vector3(1.0f, 2.0f, 0.0f));
    Step(15);
    EXPECT_EQ(piece.transform().position(), Vector3(2.0f, 4.0f, 0.0f));
    EXPECT_EQ(piece.transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweensTest, TweenOfADestroyedObjectStopsQuietly) {
    GameObject& piece = GameObject::Create("Piece");
    bool completed = false;
    Tween move = Tweens::Move(piece.transform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
        completed = true;
    });
    Step(5);
    Object::Destroy(piece);
    // 100 frames runs well past the 60 the tween would have needed, so a completion that still
    // fired would show.
    Step(100);
    EXPECT_FALSE(move.IsActive());
    // The handle outlives its target, and killing the ended tween with true must not run the
    // callback.
    move.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_EQ(log_.Count(LogType::Exception), 0);
}

TEST_F(TweensTest, PathTweenMovesTheObjectThroughItsPoints) {
    GameObject& coin = GameObject::Create("Coin");
    Tweens::Path(coin.transform(), {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 0.5f);
    Step(30);
    EXPECT_EQ(coin.transform().position(), Vector3(2.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace engine
