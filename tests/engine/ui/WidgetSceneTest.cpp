// The widget scene run headless: what it draws and how it answers clicks.
#include "engine/ui/WidgetScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/sdl/SoftwareScreenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// Builds the widget scene and draws one frame before each test, then clicks it or looks at its
// pixels. Positions come from world rects, which count y upwards, while pointer and screenshot
// count it from the top.
class WidgetSceneTest : public UiFixture {
protected:
    void SetUp() override {
        scene_.Build();
        Step();
    }
    // Centre of a rect in platform pixels (top-left origin).
    Vector2 CentreOf(RectTransform& rect) const {
        const Rect r = rect.WorldRect();
        // Flips y: a centre at height 500 on a 640 high screen is clicked at 140.
        return Vector2(r.center().x, Screen().y - r.center().y);
    }
    WidgetScene scene_;
};

TEST_F(WidgetSceneTest, ClickOnTheButtonIsCounted) {
    const Vector2 at = CentreOf(UiFactory::RectOf(scene_.button->gameObject()));
    Click(at.x, at.y);
    EXPECT_EQ(scene_.clicks, 1);
    Step();
    // The label is set with bold tags around the number, so finding the bare words also shows that
    // the tags are not drawn as text.
    EXPECT_NE(platform_.lastFrame().AllText().find("Clicked 1"), std::string::npos);
}

TEST_F(WidgetSceneTest, HeadlessScreenshotShowsThePanelWhereItsAnchorsPutIt) {
    const char* dir = std::getenv("PLOVETS_SHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir != nullptr ? dir
                                             : std::filesystem::temp_directory_path().string()) /
        "widget_scene_headless.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(platform_.SaveScreenshot(out.string()));
    EXPECT_GT(std::filesystem::file_size(out), 1000u);

    const auto rgba = SoftwareScreenshot::Render(platform_.lastFrame(), 360, 640);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 360 + x) * 4;
        // Alpha is fixed rather than read, so only the three colour channels are compared with the
        // panel's opaque colour.
        return DrawColor{rgba[i], rgba[i + 1], rgba[i + 2], 255};
    };
    const DrawColor panel = ToDrawColor(UiPalette{}.panel);
    // 10%..90% of 360 and, from the top, 15%..85% of 640.
    EXPECT_EQ(at(38, 320), panel);
    // The edges lie at x 36 and 324 and, from the top, y 96 and 544. The points keep two or three
    // pixels away from them, and the inner ones fall in the padding of about 19 pixels, where no
    // control covers the panel.
    EXPECT_EQ(at(321, 320), panel);
    EXPECT_EQ(at(180, 98), panel);
    EXPECT_NE(at(33, 320), panel);
    EXPECT_NE(at(326, 320), panel);
    EXPECT_NE(at(180, 93), panel);

    // A wider window keeps the layout: the panel follows its anchors.
    platform_.SetScreenSize(720, 640);
    Step();
    const Rect r = scene_.panel->WorldRect();
    EXPECT_NEAR(r.xMin(), 72, 1e-3f);
    EXPECT_NEAR(r.xMax(), 648, 1e-3f);
    // World y counts upwards, so the panel's top is 85% of 640 = 544, the same edge the picture
    // has at 96.
    EXPECT_NEAR(r.yMax(), 544, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
