// A window frame whose picture is the one already on screen is neither painted nor
// presented again, and any change (a colour, a lost window surface) is; the pixels read
// back are those of the last picture either way. Tried with both renderers.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

constexpr int kWidth = 270;  // the window's smallest size
constexpr int kHeight = 480;

class StillFrameWindowTest : public ::testing::TestWithParam<SdlRendererChoice> {};

TEST_P(StillFrameWindowTest, OnlyFramesThatChangeThePictureArePresented) {
    SdlWindowPlatform window(SdlWindowOptions{"Still frames", kWidth, kHeight, GetParam()});
    Engine engine(window);
    engine.Service<UiModule>();
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(kWidth, kHeight));
    Image& image = UiFactory::CreateImage("Square", canvas.transform(), Vector2(kWidth, kHeight),
                                          Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The window's first exposure asks for a repaint of its own; let it come and go.
    for (int i = 0; i < 30; ++i)
        engine.Step();
    const std::uint64_t first = window.presentedFrames();
    EXPECT_GE(first, 1u);
    EXPECT_LE(first, 3u) << "still frames were presented again";
    for (int i = 0; i < 5; ++i)
        engine.Step();
    EXPECT_EQ(window.presentedFrames(), first) << "still frames were presented again";

    image.SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    engine.Step();
    EXPECT_EQ(window.presentedFrames(), first + 1) << "a changed colour was not presented";
    engine.Step();
    EXPECT_EQ(window.presentedFrames(), first + 1);

    const std::vector<std::uint8_t> rgba = window.CapturePixels();
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    const std::size_t centre = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    EXPECT_LT(rgba[centre], 40);       // red
    EXPECT_GT(rgba[centre + 2], 200);  // blue
    engine.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Renderers, StillFrameWindowTest,
                         ::testing::Values(SdlRendererChoice::Accelerated,
                                           SdlRendererChoice::Software));

}  // namespace
}  // namespace engine
