// The UI draws in any engine that has a canvas, without the app's set-up.
#include <gtest/gtest.h>

#include "engine/support/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace engine::testing {
namespace {

class UiModuleTest : public EngineFixture {};

TEST_F(UiModuleTest, TheFirstCanvasBringsTheUiIntoTheFrame) {
    Step();
    EXPECT_TRUE(platform_.lastFrame().Empty());
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(720, 1280));
    UiFactory::CreateImage("Badge", canvas.transform(), Vector2(100, 100), Color::red());
    Step();
    const auto badges = platform_.lastFrame().FindByName("Badge");
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->rect, (DrawRect{310, 590, 100, 100}));
}

}  // namespace
}  // namespace engine::testing
