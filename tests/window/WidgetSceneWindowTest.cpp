// The widget scene in a real SDL window: real mouse events reach the button,
// the screenshot shows the panel where its anchors put it, and the same
// frame painted off screen (as a headless run does) gives the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlMouseInjector.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/platform/sdl/SoftwareScreenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/WidgetScene.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct Pixels {
    const std::vector<std::uint8_t>& rgba;
    DrawColor At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        return DrawColor{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

bool Near(DrawColor a, DrawColor b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

std::filesystem::path ShotPath(const char* name) {
    const char* dir = std::getenv("PLOVETS_SHOT_DIR");
    std::filesystem::path path = dir != nullptr ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(path);
    return path / name;
}

TEST(WidgetSceneWindowTest, ClickScreenshotAndHeadlessPictureAgree) {
    SdlWindowPlatform window(SdlWindowOptions{"Plovets widget scene", kWidth, kHeight});
    ASSERT_EQ(window.ScreenWidth(), kWidth);
    ASSERT_EQ(window.ScreenHeight(), kHeight);
    Engine engine(window);
    engine.Service<UiModule>();
    WidgetScene scene;
    scene.Build();
    engine.Step();

    // A real click: the system pointer moves into the window and SDL gets
    // the button press and release as it would from a mouse.
    const Rect button = UiFactory::RectOf(scene.button->gameObject()).WorldRect();
    const int x = static_cast<int>(button.center().x);
    const int y = kHeight - static_cast<int>(button.center().y);
    SdlMouseInjector::Click(window, x, y);
    engine.Step();
    engine.Step();
    EXPECT_EQ(scene.clicks, 1);

    const std::vector<std::uint8_t> shot = window.CapturePixels();
    ASSERT_EQ(shot.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    EXPECT_TRUE(window.SaveScreenshot(ShotPath("widget_scene_window.png").string()));

    // The panel spans 10%..90% of the width and 15%..85% of the height.
    const Pixels pixels{shot};
    const DrawColor panel = ToDrawColor(UiPalette{}.panel);
    const DrawColor backdrop = pixels.At(5, 5);
    const int left = static_cast<int>(kWidth * WidgetScene::kPanelLeft);
    const int right = static_cast<int>(kWidth * WidgetScene::kPanelRight);
    const int top = static_cast<int>(kHeight * (1 - WidgetScene::kPanelTop));
    const int bottom = static_cast<int>(kHeight * (1 - WidgetScene::kPanelBottom));
    const int middle = (top + bottom) / 2;
    EXPECT_TRUE(Near(pixels.At(left + 3, middle), panel));
    EXPECT_TRUE(Near(pixels.At(right - 3, middle), panel));
    EXPECT_TRUE(Near(pixels.At(kWidth / 2, top + 3), panel));
    EXPECT_TRUE(Near(pixels.At(left - 3, middle), backdrop));
    EXPECT_TRUE(Near(pixels.At(right + 3, middle), backdrop));
    EXPECT_TRUE(Near(pixels.At(kWidth / 2, top - 3), backdrop));
    EXPECT_FALSE(Near(panel, backdrop));

    // The same frame painted without a display.
    const std::vector<std::uint8_t> headless =
        SoftwareScreenshot::Render(engine.frame(), kWidth, kHeight);
    ASSERT_EQ(headless.size(), shot.size());
    // Renderers soften edges differently (GPU and software rasterisers
    // sample pixel centres each their own way), so a window pixel matches
    // when its colour lies within the range of the off-screen picture's
    // colours around the same place: an edge blended a little differently
    // passes, a widget out of place does not.
    const Pixels other{headless};
    auto matches = [&](int px, int py) {
        const DrawColor c = pixels.At(px, py);
        int lo[3] = {255, 255, 255};
        int hi[3] = {0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const DrawColor o = other.At(std::clamp(px + dx, 0, kWidth - 1),
                                             std::clamp(py + dy, 0, kHeight - 1));
                const int channels[3] = {o.r, o.g, o.b};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], channels[k]);
                    hi[k] = std::max(hi[k], channels[k]);
                }
            }
        }
        const int own[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            if (own[k] < lo[k] - 8 || own[k] > hi[k] + 8) {
                return false;
            }
        }
        return true;
    };
    int differing = 0;
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            differing += matches(px, py) ? 0 : 1;
        }
    }
    EXPECT_LT(differing, kWidth * kHeight / 200);
    SoftwareScreenshot::WritePixels(ShotPath("widget_scene_offscreen.png").string(), kWidth,
                                    kHeight, headless);
}

}  // namespace
}  // namespace engine::testing
