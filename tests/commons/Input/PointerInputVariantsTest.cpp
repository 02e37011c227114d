// The foundation's drag, tap and floating-joystick inputs: one pointer only, live from a
// level's start, each handing its handler what the pointer did.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commons/Input/DragInput.h"
#include "commons/Input/FloatingJoystickInput.h"
#include "commons/Input/TapInput.h"
#include "commons/Levels/LevelEvents.h"
#include "commons/Player/PlayerEntity.h"
#include "commons/physics/RayCasting/DrawRayCastSegment.h"
#include "commons/physics/RayCasting/DrawRayCastSegmentForCamera.h"
#include "commons/utilities/Debug/DebugDraw.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Input {
namespace {

// The handlers write each call they get as a line of text into this one list, and the input tests
// compare the whole list, so order and unwanted calls are checked together. Pointer events are
// handed straight to the input component, which passes them on to the receiver on the player
// object. A level start has to be raised first, or the input ignores the pointer. The last test
// leaves the journal aside and steps the engine to check two ray-casting components.
std::vector<std::string> calls;

std::string Text(engine::Vector3 v) {
    auto r = [](float f) { return std::to_string(std::lround(f * 100)); };
    return r(v.x) + "," + r(v.y) + "," + r(v.z);
}

// One component implements the three handler interfaces, so the same player object serves
// whichever input a test creates.
class Receiver final : public engine::Component,
                       public IDragInputHandler,
                       public ITapInputHandler,
                       public IJoystickInputHandler {
public:
    void HandleInputDeactivated() override { calls.push_back("deactivated"); }
    // Only the world position is journalled; the screen position is dropped.
    void HandleDragStart(engine::Vector3 world, engine::Vector2) override {
        calls.push_back("drag start " + Text(world));
    }
    void HandleDragInput(engine::Vector3 delta) override { calls.push_back("drag " + Text(delta)); }
    void HandleDragStop() override { calls.push_back("drag stop"); }
    void HandleTap(engine::Vector2 at) override {
        // The tap position is two-dimensional, so a zero z is added to fit Text.
        calls.push_back("tap " + Text({at.x, at.y, 0}));
    }
    void HandleJoystickStart() override { calls.push_back("joystick start"); }
    void HandleJoystickInput(engine::Vector3 d) override { calls.push_back("joystick " + Text(d)); }
    void HandleJoystickLift() override { calls.push_back("joystick lift"); }
};

// Its lines go into the same journal as the receiver's, which lets the joystick test check how
// visual and handler calls interleave.
class Visual final : public IFloatingJoystickVisualHandler {
public:
    void HandleJoystickStart(engine::Vector2) override { calls.push_back("visual start"); }
    void HandleJoystickInput(engine::Vector2) override { calls.push_back("visual follow"); }
    void HandleJoystickLift() override { calls.push_back("visual lift"); }
    void HandleJoystickDeactivated() override { calls.push_back("visual off"); }
};

class PointerInputVariantsTest : public engine::testing::EngineFixture {
protected:
    PointerInputVariantsTest() {
        // The journal is global and outlives each fixture, so lines of an earlier test have to go.
        calls.clear();
        auto& player = engine::GameObject::Create("Player");
        // No test passes the receiver to an input; the player object with its tag and component is
        // all there is to find it by.
        player.SetTag("Player");
        player.AddComponent<Receiver>();
    }
    // Builds an event whose screen position is the world position times 100. The default id of -1
    // is the pointer these inputs listen to on the desktop.
    static engine::PointerEventData At(engine::Vector3 world, int pointer = -1) {
        engine::PointerEventData data;
        data.pointerId = pointer;
        data.pointerCurrentRaycast.worldPosition = world;
        data.pointerCurrentRaycast.screenPosition = {world.x * 100, world.y * 100};
        data.position = {world.x * 100, world.y * 100};
        return data;
    }
};

TEST_F(PointerInputVariantsTest, DragsAreLimitedPerFrameAndMeasuredFromTheRealPosition) {
    auto& input = engine::GameObject::Create("Input").AddComponent<DragInput>();
    auto early = At({0, 0, 0});
    input.OnPointerDown(early);  // before the level: ignored
    Levels::LevelEvents::TriggerLevelStarted(0);
    auto down = At({0, 0, 0});
    // The jump of 2 units in one frame is cut to 0.5, written as 50. The next step is measured
    // from the real position, 2.1 - 2 = 0.1, written as 10. Measured from the limited position it
    // would be 2.1 - 0.5 = 1.6 and be cut to 50 again.
    auto jump = At({2, 0, 0});
    auto step = At({2.1f, 0, 0});
    auto other = At({5, 5, 0}, 3);
    auto up = At({2.1f, 0, 0});
    input.OnPointerDown(down);
    input.OnDrag(jump);
    input.OnDrag(other);  // a second pointer: ignored
    input.OnDrag(step);
    input.OnPointerUp(up);
    EXPECT_EQ(calls, (std::vector<std::string>{"drag start 0,0,0", "drag 50,0,0", "drag 10,0,0",
                                               "drag stop"}));
}

TEST_F(PointerInputVariantsTest, ATapIsAPress) {
    auto& input = engine::GameObject::Create("Input").AddComponent<TapInput>();
    Levels::LevelEvents::TriggerLevelStarted(0);
    auto press = At({1, 2, 0});
    auto second = At({1, 2, 0}, 1);
    input.OnPointerDown(press);
    input.OnPointerDown(second);
    // There is no pointer-up here, so the tap comes from the press alone. World (1, 2) is screen
    // (100, 200), and Text multiplies by 100 once more.
    EXPECT_EQ(calls, (std::vector<std::string>{"tap 10000,20000,0"}));
}

TEST_F(PointerInputVariantsTest, TheJoystickFollowsTheHeldPointerAndLiftsWhenItGoes) {
    Visual visual;
    auto& input = engine::GameObject::Create("Input").AddComponent<FloatingJoystickInput>();
    input.SetVisualHandler(&visual);
    Levels::LevelEvents::TriggerLevelStarted(0);
    ASSERT_NE(engine::EventSystem::current(), nullptr);  // there to see the button go down
    // The joystick watches the real button state, so the platform has to report the button down
    // before the press event arrives. Otherwise the next step could already count as a lift.
    platform_.QueuePointer({engine::PlatformPointerEvent::Type::Down, 100, 100, 0});
    Step();
    auto press = At({1, 1, 0});
    input.OnPointerDown(press);
    Step();
    input.SendValueToInputHandler({0.25f, -0.5f});
    platform_.QueuePointer({engine::PlatformPointerEvent::Type::Up, 100, 100, 0});
    // No OnPointerUp is sent: the lift has to be noticed during the steps, from the released
    // button alone.
    Step(2);
    EXPECT_FALSE(input.JoystickStarted());
    input.OnPointerDown(press);
    // Finishing the level while the stick is held ends it through deactivation, so the journal
    // closes with "deactivated" and "visual off" and has no second lift.
    Player::PlayerEntity::OnPlayerCompletedLevel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"visual start", "joystick start", "visual follow",
                                               "joystick 25,-50,0", "visual lift", "joystick lift",
                                               "visual start", "joystick start", "deactivated",
                                               "visual off"}));
    EXPECT_FALSE(input.JoystickStarted());
}

TEST_F(PointerInputVariantsTest, TheForwardRayFindsWhatIsOnItsLayerOnly) {
    auto& wall = engine::GameObject::Create("Wall");
    wall.SetLayer(12);
    // The box is centred at z 3 and reaches half a unit towards the eye, so the ray from the
    // origin meets it at 2.5.
    wall.transform().SetPosition({0, 0, 3});
    wall.AddComponent<engine::BoxCollider>();
    auto& eye = engine::GameObject::Create("Eye");
    auto& end = engine::GameObject::Create("End", &eye.transform());
    auto& ray = eye.AddComponent<Physics::RayCasting::DrawRayCastSegment>();
    ray.range = 5.0f;
    ray.SetRayEnd(&end.transform());
    auto& cameraRay = engine::GameObject::Create("CameraEye")
                          .AddComponent<Physics::RayCasting::DrawRayCastSegmentForCamera>();
    // This ray has the same reach as the other but looks at layer 11, so the wall on layer 12 must
    // stay unseen.
    cameraRay.range = 5.0f;
    Step(2);
    EXPECT_TRUE(ray.Detected());
    EXPECT_EQ(ray.ObjectInRange(), &wall);
    EXPECT_NEAR(ray.RayHitDistance(), 2.5f, 1e-3f);
    EXPECT_EQ(ray.Mask(), 1 << 12);
    // The end marker sits at the full range of 5, even though the wall is hit at 2.5.
    EXPECT_NEAR(end.transform().localPosition().z, 5.0f, 1e-6f);
    EXPECT_FALSE(cameraRay.Detected());
    EXPECT_EQ(cameraRay.Mask(), 1 << 11);
#ifndef NDEBUG
    // Lines are checked only in builds without NDEBUG. The assertion stops the test before back()
    // could be called on an empty list.
    ASSERT_FALSE(Utility::Debug::DebugDraw::Lines().empty());
    EXPECT_EQ(Utility::Debug::DebugDraw::Lines().back().color, engine::Color::red());
#endif
    // At 30 units the wall is far beyond the range of 5. Since the last object is kept after a
    // miss, Detected has to be asked before ObjectInRange is used.
    wall.transform().SetPosition({0, 0, 30});
    Step();
    EXPECT_FALSE(ray.Detected());
    EXPECT_EQ(ray.ObjectInRange(), &wall);  // the last object stays
}

}  // namespace
}  // namespace korvel::Commons::Input
