// A roaming character walking its paths on a fake clock: it stands still
// until woken, walks at its speed, stops at each checkpoint in order, turns
// its heading to the checkpoint's, waits there for the checkpoint's time
// while its figure plays the checkpoint's animation, and after its last path
// walks that path again; a tutorial can hold its start back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "commons/spline/BezierData.h"
#include "commons/spline/BezierSpline.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"
#include "game/Metagame/Roaming/RoamingCharacterBuilder.h"
#include "game/Metagame/Roaming/RoamingEntity.h"

namespace korvel::Plovets::Metagame::Roaming {
namespace {

namespace Spline = korvel::Commons::Utility::Spline;
using State = RoamingEntityState;

// The heading goes into the y angle, the turn about the vertical axis; x and z stay zero, so a
// stop only turns the character and does not tilt it.
PathCheckpoint Stop(float length, float heading, float wait, const char* animation) {
    return PathCheckpoint{length, {0.0f, heading, 0.0f}, wait, animation};
}

// A straight path `length` long along +x from the path object's position.
RoamingPathData StraightPath(engine::Vector3 position, float length, std::vector<PathCheckpoint> stops) {
    // The inner control points sit at one and two thirds of the length, which makes the cubic
    // curve run evenly: for length 3 the points are 0, 1, 2, 3 and x is 3t. Checkpoint lengths can
    // therefore be read directly as x offsets along the path.
    RoamingPathData path;
    path.position = position;
    path.points = {{0, 0, 0}, {length / 3, 0, 0}, {2 * length / 3, 0, 0}, {length, 0, 0}};
    path.checkpoints = std::move(stops);
    return path;
}

RoamingCharacterData Walker(std::vector<RoamingPathData> paths) {
    RoamingCharacterData data;
    data.name = "Walker";
    data.movementSpeed = 1.0f;
    data.rotationSpeed = 10.0f;
    data.parts.push_back({"Body", {0, 0, 0}, {0.3f, 1.0f, 0.2f}, engine::Color::white()});
    data.paths = std::move(paths);
    return data;
}

// The angle comes back from a quaternion, so a heading of 0 may read as just under 360;
// comparisons near 0 have to allow for that.
float Heading(const RoamingEntity& entity) {
    return entity.transform().rotation().eulerAngles().y;
}

class RoamingEntityTest : public engine::testing::EngineFixture {
protected:
    // The room is set off from the origin, so expected world positions are the room's x of 10 plus
    // the path's own position and the distance walked.
    RoamingEntity& Build(const RoamingCharacterData& data) {
        auto& room = engine::GameObject::Create("Room");
        room.transform().SetPosition({10.0f, 0.0f, 0.0f});
        return RoamingCharacterBuilder::Build(data, room.transform());
    }
    // Frames of `dt` until the state is `wanted`; the number of frames, or -1.
    static int TickUntil(RoamingEntity& entity, State wanted, float dt = 0.02f, int limit = 2000) {
        // Ticks before it looks, so the answer is at least 1 even if the entity was already in the
        // wanted state. With the defaults it gives up after 2000 frames, or 40 seconds of game
        // time, and returns -1, which callers rule out by asking for more than 0.
        for (int frame = 1; frame <= limit; ++frame) {
            entity.Tick(dt);
            if (entity.State() == wanted) {
                return frame;
            }
        }
        return -1;
    }
    static const std::string& Playing(RoamingEntity& entity) {
        return entity.GetComponentInChildren<engine::Animator>()->currentState();
    }
    // The interrupts are one shared instance that outlives a test. Releasing them here keeps an
    // armed flag or a parked start from reaching the next test.
    void TearDown() override {
        Gameflow::FtueFlow::FtueInterrupts::Instance().ReleaseAll();
        EngineFixture::TearDown();
    }
};

// Follows one walk through both stops and checks the order of states: Idle, Moving, Rotating,
// Animating and Moving again. The checkpoint index moves on when the turn ends, not when the stop
// is reached.
TEST_F(RoamingEntityTest, ItWalksToEachCheckpointInOrderTurnsWaitsAndWalksOn) {
    auto& entity = Build(Walker({StraightPath({0, 0, 2}, 4.0f,
                                              {Stop(1.0f, 90.0f, 0.5f, "Look"),
                                               Stop(3.0f, 180.0f, 1.0f, "Sit")})}));
    // Standing at the start of its path (room at x 10, path 2 in front), facing along it.
    EXPECT_EQ(entity.State(), State::Idle);
    EXPECT_EQ(entity.transform().position(), engine::Vector3(10.0f, 0.0f, 2.0f));
    EXPECT_NEAR(Heading(entity), 90.0f, 0.5f);
    entity.Tick(0.5f);
    EXPECT_EQ(entity.transform().position(), engine::Vector3(10.0f, 0.0f, 2.0f)) << "idle until woken";

    entity.Initialize();
    ASSERT_EQ(entity.State(), State::Moving);
    // Ten ticks of 0.05 make half a second, yet the expected x is 10.45, which is nine steps: the
    // position trails the time by one tick. The tolerance of 0.02 is too tight to accept 10.50.
    for (int i = 0; i < 10; ++i) {
        entity.Tick(0.05f);
    }
    EXPECT_NEAR(entity.transform().position().x, 10.45f, 0.02f) << "one unit a second";
    EXPECT_NEAR(entity.transform().position().z, 2.0f, 1e-4f);

    // The first stop: caught within reach of 1.0, turned to its heading, then held there.
    ASSERT_GT(TickUntil(entity, State::Rotating), 0);
    EXPECT_NEAR(entity.transform().position().x, 11.0f, RoamingEntity::CheckpointReach);
    // While turning, the index still names the stop being served; once the wait begins it already
    // names the next one.
    EXPECT_EQ(entity.CurrentCheckpoint(), 0);
    ASSERT_GT(TickUntil(entity, State::Animating), 0);
    EXPECT_EQ(entity.CurrentCheckpoint(), 1);
    EXPECT_NEAR(Heading(entity), 90.0f, RoamingEntity::TurnedWithinDegrees);
    // The wait starts at its full length: the tick that finishes the turn takes nothing off it.
    EXPECT_FLOAT_EQ(entity.CheckpointDuration(), 0.5f);
    const engine::Vector3 stoppedAt = entity.transform().position();
    entity.Tick(0.2f);
    entity.Tick(0.2f);
    EXPECT_EQ(entity.State(), State::Animating) << "0.4 of the 0.5 seconds waited";
    EXPECT_EQ(entity.transform().position(), stoppedAt);
    // An advance of zero comes before the state is read, so the check adds no time to the
    // animation.
    entity.GetComponentInChildren<engine::Animator>()->Advance(0.0f);
    EXPECT_EQ(Playing(entity), "Look");
    // This third tick brings the wait to 0.6 seconds, past the 0.5 asked for, and the walk resumes
    // within the same tick.
    entity.Tick(0.2f);
    EXPECT_EQ(entity.State(), State::Moving);
    entity.GetComponentInChildren<engine::Animator>()->Advance(0.0f);
    EXPECT_EQ(Playing(entity), "Walking");

    // The second stop turns it right round (heading 180) and holds it a second.
    ASSERT_GT(TickUntil(entity, State::Rotating), 0);
    EXPECT_NEAR(entity.transform().position().x, 13.0f, RoamingEntity::CheckpointReach);
    const int turning = TickUntil(entity, State::Animating);
    EXPECT_GT(turning, 1) << "a half turn takes several frames";
    EXPECT_EQ(entity.CurrentCheckpoint(), 2);
    EXPECT_NEAR(Heading(entity), 180.0f, RoamingEntity::TurnedWithinDegrees);
    // One second in ticks of 0.1 is ten frames. Eleven is accepted too, because 0.1 has no exact
    // float value and a tiny remainder may be left after the tenth.
    const int waited = TickUntil(entity, State::Moving, 0.1f);
    EXPECT_GE(waited, 10);
    EXPECT_LE(waited, 11);
}

TEST_F(RoamingEntityTest, AfterItsLastPathItWalksThatPathAgainFromItsStart) {
    auto& entity = Build(Walker({StraightPath({0, 0, 0}, 1.0f, {Stop(0.5f, 90.0f, 0.0f, "A")}),
                                 StraightPath({0, 0, 3}, 1.0f, {Stop(0.5f, 90.0f, 0.0f, "B")})}));
    entity.Initialize();
    std::vector<int> paths{entity.CurrentDataIndex()};
    // The starting values are far outside the room, so the first frame replaces both. The two
    // paths lie at z 0 and 3, so the extremes show that the second was reached and that nothing
    // overshot either.
    float lowestZ = 1e9f, highestZ = -1e9f;
    for (int frame = 0; frame < 400; ++frame) {
        entity.Tick(0.02f);
        // An index is noted only when it changes, so a return to the first path would show up as a
        // third entry.
        if (entity.CurrentDataIndex() != paths.back()) {
            paths.push_back(entity.CurrentDataIndex());
        }
        lowestZ = std::min(lowestZ, entity.transform().position().z);
        highestZ = std::max(highestZ, entity.transform().position().z);
    }
    EXPECT_EQ(paths, (std::vector<int>{0, 1}));
    EXPECT_NEAR(lowestZ, 0.0f, 1e-4f);
    EXPECT_NEAR(highestZ, 3.0f, 1e-4f);
    EXPECT_EQ(entity.CurrentDataIndex(), 1);
    // The path is 1 long and a step is 0.02, so a distance below 1.02 after eight seconds means it
    // starts over with each walk instead of adding up.
    EXPECT_LT(entity.ElapsedDistance(), 1.0f + 0.02f);
}

TEST_F(RoamingEntityTest, APathWithOneStopStopsThereOncePerWalk) {
    auto& entity = Build(Walker({StraightPath({0, 0, 0}, 2.0f, {Stop(1.0f, 0.0f, 0.1f, "Look")})}));
    entity.Initialize();
    int stops = 0;
    State last = entity.State();
    // Twice along the path: one stop each time.
    for (int frame = 0; frame < 200; ++frame) {
        entity.Tick(0.02f);
        // Counts entries into Animating, not frames spent there: a wait of 0.1 seconds spans
        // several frames of 0.02 and would otherwise be counted several times.
        stops += entity.State() == State::Animating && last != State::Animating ? 1 : 0;
        last = entity.State();
    }
    EXPECT_EQ(stops, 2);
}

// Both stops lie at distance 1. They are told apart by the checkpoint index, and a moving tick is
// needed between them before the second is noticed.
TEST_F(RoamingEntityTest, TwoStopsInOnePlaceAreEachTakenTheSecondFromTheNextStep) {
    auto& entity = Build(Walker({StraightPath({0, 0, 0}, 3.0f, {Stop(1.0f, 90.0f, 0.0f, "A"),
                                                                Stop(1.0f, 0.0f, 0.0f, "B")})}));
    entity.Initialize();
    ASSERT_GT(TickUntil(entity, State::Animating), 0);
    EXPECT_EQ(entity.CurrentCheckpoint(), 1);
    entity.Tick(0.02f);  // the wait of 0 ends
    EXPECT_EQ(entity.State(), State::Moving);
    entity.Tick(0.02f);  // a step, and the second stop is within reach
    EXPECT_EQ(entity.State(), State::Rotating);
    ASSERT_GT(TickUntil(entity, State::Animating), 0);
    EXPECT_EQ(entity.CurrentCheckpoint(), 2);
    // Folds the angle into the range around zero so that a heading just below 360 counts as close
    // to 0: 359.5 becomes 539.5, then 179.5, then -0.5.
    EXPECT_NEAR(std::fmod(Heading(entity) + 180.0f, 360.0f) - 180.0f, 0.0f,
                RoamingEntity::TurnedWithinDegrees);
}

TEST_F(RoamingEntityTest, NothingMovesWhileTheGameTimeStands) {
    auto& entity = Build(Walker({StraightPath({0, 0, 0}, 3.0f, {Stop(1.0f, 180.0f, 1.0f, "A")})}));
    entity.Initialize();
    // The states are listed in the order the entity passes through them, so a single walk serves
    // all three.
    for (const State wanted : {State::Moving, State::Rotating, State::Animating}) {
        // The current state is asked first because TickUntil ticks before it looks and would move
        // an entity that is already where it should be.
        ASSERT_TRUE(entity.State() == wanted || TickUntil(entity, wanted) > 0);
        const engine::Vector3 at = entity.transform().position();
        const engine::Quaternion facing = entity.transform().rotation();
        const float left = entity.CheckpointDuration();
        // Fifty empty ticks would add up any small drift per frame; the comparisons below are
        // exact for the same reason.
        for (int i = 0; i < 50; ++i) {
            entity.Tick(0.0f);
        }
        EXPECT_EQ(entity.State(), wanted);
        EXPECT_EQ(entity.transform().position(), at);
        EXPECT_TRUE(entity.transform().rotation() == facing);
        EXPECT_EQ(entity.CheckpointDuration(), left);
    }
}

// Takes one character through a held start, its release and a second wake, then a second character
// built from the same data through a start that nothing holds.
TEST_F(RoamingEntityTest, ATutorialHoldsAnInterruptableStartAndASecondWakeChangesNothing) {
    auto data = Walker({StraightPath({0, 0, 0}, 3.0f, {Stop(2.5f, 0.0f, 0.0f, "A")})});
    data.isFtueInterruptable = true;
    auto& held = Build(data);
    auto& interrupts = Gameflow::FtueFlow::FtueInterrupts::Instance();
    using Type = Gameflow::FtueFlow::Domain::FtueInterruptTypes;
    // The flag has to be armed before the wake, since Initialize is where an interruptable
    // character either starts or is parked.
    interrupts.SetFlag(Type::RoamingEntityInterrupt);
    held.Initialize();
    // A parked character already counts as initialized, although it stands Idle.
    EXPECT_TRUE(held.IsInitialized());
    EXPECT_TRUE(interrupts.IsParked(Type::RoamingEntityInterrupt));
    // One second of ticks, which would have carried a started character about one unit.
    for (int i = 0; i < 20; ++i) {
        held.Tick(0.05f);
    }
    EXPECT_EQ(held.State(), State::Idle);
    EXPECT_EQ(held.ElapsedDistance(), 0.0f);
    // The parked start runs inside this call: the state is Moving before any further tick.
    interrupts.ContinueOperation(Type::RoamingEntityInterrupt);
    EXPECT_EQ(held.State(), State::Moving);
    held.Tick(0.5f);
    const float walked = held.ElapsedDistance();

    // Woken again (every section opening does): it neither restarts nor parks again.
    interrupts.SetFlag(Type::RoamingEntityInterrupt);
    held.Initialize();
    EXPECT_FALSE(interrupts.IsParked(Type::RoamingEntityInterrupt));
    EXPECT_EQ(held.State(), State::Moving);
    EXPECT_EQ(held.ElapsedDistance(), walked);

    // Unarmed, an interruptable character starts at once.
    auto& free = Build(data);
    // Takes away the flag armed above, which would otherwise hold this character as it held the
    // first.
    interrupts.ReleaseAll();
    free.Initialize();
    EXPECT_EQ(free.State(), State::Moving);
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Roaming
