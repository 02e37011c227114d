// The page count shows three frames after a phase starts while the developer setting is on,
// beside the staging area, and is hidden after each start while it is off.
#include "game/CoreGameplay/Environment/PageCountIndicator.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Staging/AdaptiveWidthStagingConstructor.h"

namespace korvel::Plovets::CoreGameplay::Environment {
namespace {

class PageCountIndicatorTest : public engine::testing::EngineFixture {};

TEST_F(PageCountIndicatorTest, ShownAfterThreeFramesOnlyWhileTheSettingIsOn) {
    // An orthographic main camera over the world origin puts the middle of the view at zero, so
    // the sign of the label's position tells its side of the screen.
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(8.0f);
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& label = engine::GameObject::Create("Page Count").AddComponent<engine::TextRenderer>();
    // Captured by reference, so the setting can be switched later without another Setup.
    bool on = true;
    engine::GameObject::Create("Indicator").AddComponent<PageCountIndicator>().Setup(
        label, [&on] { return on; });
    Step();
    // A static value shared by the whole process, which is why the test puts it back to 0 at its
    // end.
    LevelSystems::Staging::AdaptiveWidthStagingConstructor::PageCount = 3;

    GameplayEvents::TriggerStageStarted(LevelType::Standard, 1, 2);
    // Two frames after the start the text must still be empty; two more take it past the third
    // frame, where it appears.
    Step(2);
    EXPECT_EQ(label.text(), "") << "not before the layout settles";
    Step(2);
    EXPECT_EQ(label.text(), "3");
    EXPECT_TRUE(label.gameObject().activeSelf());
    const engine::Vector3 at = label.transform().position();
    EXPECT_GT(at.x, 0.0f) << "right of the middle";
    EXPECT_LT(at.y, 0.0f) << "low, beside the staging area";

    on = false;
    GameplayEvents::TriggerStageStarted(LevelType::Standard, 2, 2);
    // The same four frames that were enough to show the label before, so a hidden label cannot
    // just be a late one.
    Step(4);
    EXPECT_FALSE(label.gameObject().activeSelf());
    LevelSystems::Staging::AdaptiveWidthStagingConstructor::PageCount = 0;
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::Environment
