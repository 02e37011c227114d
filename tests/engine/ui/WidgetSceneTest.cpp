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

class WidgetSceneTest : public UiFixture {
protected:
    void SetUp() override {
        scene_.Build();
        Step();
    }
    // Centre of a rect in platform pixels (top-left origin).
    Vector2 CentreOf(RectTransform& rect) const {
        const Rect r = rect.WorldRect();
        return Vector2(r.center().x, Screen().y - r.center().y);
    }
    WidgetScene scene_;
};

TEST_F(WidgetSceneTest, ClickOnTheButtonIsCounted) {
    const Vector2 at = CentreOf(UiFactory::RectOf(scene_.button->gameObject()));
    Click(at.x, at.y);
    EXPECT_EQ(scene_.clicks, 1);
    Step();
    EXPECT_NE(platform_.lastFrame().AllText().find("Clicked 1"), std::string::npos);
}

TEST_F(WidgetSceneTest, WritesAScreenshot) {
    const char* dir = std::getenv("PLOVETS_SHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir != nullptr ? dir
                                             : std::filesystem::temp_directory_path().string()) /
        "widget_scene_headless.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(SoftwareScreenshot::Write(platform_.lastFrame(), 360, 640, out.string()));
}

}  // namespace
}  // namespace engine::testing
