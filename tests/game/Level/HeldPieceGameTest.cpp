// The held piece under the player's finger, played headless from the first scene through real
// pointer events: after a quick flick that then rests, the piece comes to the place the drag
// calls for within a few frames, however long the flick was.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "game/CoreGameplay/Player/PlovetsPlayerEntity.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiQuery.h"

namespace {

using engine::Vector3;
using Type = engine::PlatformPointerEvent::Type;

// The runs keep the tutorials and the bookstore out of the way (GameRun): the first level's
// tutorial dialog would otherwise hold the level these drags are made on.
class HeldPieceGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch(1);
        ASSERT_TRUE(game.RunUntil([] { return game_test::LevelStarted(); }));
        // The stage's opening and the booster bar's arrival are over.
        game.Frames(120);
    }
    game_test::LevelHand Hand() { return {*game.engine, game.platform}; }

    game_test::GameRun game;
};

TEST_F(HeldPieceGameTest, AFlickThatRestsBringsThePieceToThePlaceTheDragCallsFor) {
    const auto& controls =
        engine::Object::FindObjectOfType<korvel::Plovets::CoreGameplay::Player::PlovetsPlayerEntity>()
            ->controlSettings;
    struct Flick {
        const char* name;
        Vector3 move;  // world units, from the press
    };
    // Each longer than the drag's per-frame limit of the shipped settings (4 units).
    const Flick flicks[] = {
        {"up the screen", {0.0f, 5.5f, 0.0f}},
        {"up and right", {1.5f, 4.5f, 0.0f}},
        {"up and a little left, far", {-0.8f, 6.5f, 0.0f}},
    };
    for (const Flick& flick : flicks) {
        SCOPED_TRACE(flick.name);
        auto hand = Hand();
        auto pieces = hand.Pieces();
        ASSERT_FALSE(pieces.empty());
        auto& piece = *pieces.front().Get();
        const Vector3 press = piece.BlockPieceAt(0, 0) != nullptr
                                  ? piece.BlockPieceAt(0, 0)->transform().position()
                                  : piece.transform().position();
        hand.Pointer(Type::Down, press);
        game.Frames(20);
        const Vector3 held = piece.transform().position();
        // The whole flick in one move, then the finger rests.
        hand.Pointer(Type::Move, press + flick.move);
        game.Frames(20);
        const Vector3 expected = held + Vector3{flick.move.x * controls.dragHorizontalAmplifier,
                                                flick.move.y * controls.blockVerticalDragSpeed,
                                                0.0f};
        const Vector3 at = piece.transform().position();
        EXPECT_NEAR(at.x, expected.x, 0.05f);
        EXPECT_NEAR(at.y, expected.y, 0.05f);
        // Back where it came from, for the next flick.
        hand.Pointer(Type::Move, press);
        game.Frames(12);
        hand.Pointer(Type::Up, press);
        // The stage's opening and the booster bar's arrival are over.
        game.Frames(120);
    }
}

}  // namespace
