// The window paints a frame over the still part of the last one, and with the software
// renderer puts back only the pixels that changed: the picture it presents must be exactly
// the one a whole repaint gives, frame after frame, while a translucent square moves over
// an image and a text, a text changes, a panel fades and the background changes colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Pixels that differ between two pictures.
int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
    }
    return count;
}

TEST(FrameCacheWindowTest, PartlyRepaintedFramesEqualWholeRepaints) {
    SdlWindowPlatform window(
        SdlWindowOptions{"Frame cache", kWidth, kHeight, SdlRendererChoice::Software});
    Engine engine(window);
    engine.Service<UiModule>();
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetBackgroundColor(Color(0.1f, 0.1f, 0.1f, 1));
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(kWidth, kHeight));
    UiFactory::CreateImage("Back", canvas.transform(), Vector2(200, 300), Color(0.2f, 0.6f, 0.3f, 1));
    Text& label = UiFactory::CreateText("Label", canvas.transform(), "Still", 40, Color::white());
    Image& panel =
        UiFactory::CreateImage("Panel", canvas.transform(), Vector2(120, 80), Color(0.9f, 0.8f, 0.1f, 1));
    CanvasGroup& fade = panel.gameObject().AddComponent<CanvasGroup>();
    Image& mover = UiFactory::CreateRoundedImage("Mover", canvas.transform(), Vector2(60, 60),
                                                 Color(0.1f, 0.2f, 0.9f, 0.6f), 0.3f);
    auto& moverRect = static_cast<RectTransform&>(mover.transform());

    struct Step {
        const char* what;
        std::function<void(int)> change;
        int frames;
        // Only a small part of the window changes: what is put back and
        // painted again must stay small too, even when the changes are far apart.
        bool small = false;
    };
    const std::vector<Step> steps = {
        {"square moving over the image and the text",
         [&](int i) { moverRect.SetAnchoredPosition(Vector2(-100.0f + 9.0f * i, 40.0f - 5.0f * i)); },
         20, true},
        {"text changing under a still square",
         [&](int i) { label.SetText("Frame " + std::to_string(i)); }, 5},
        {"panel fading",
         [&](int i) { fade.SetAlpha(1.0f - 0.2f * static_cast<float>(i)); }, 5},
        {"square jumping far", [&](int i) { moverRect.SetAnchoredPosition(Vector2(80.0f * (i % 2), -150.0f)); }, 4},
        {"square moving far below a changing text",
         [&](int i) {
             moverRect.SetAnchoredPosition(Vector2(-90.0f + 7.0f * i, -200.0f));
             label.SetText("Far " + std::to_string(i));
         },
         5, true},
        {"background changing",
         [&](int i) { camera.SetBackgroundColor(Color(0.1f * static_cast<float>(i), 0.3f, 0.5f, 1)); },
         3},
        {"nothing at all", [](int) {}, 3},
    };
    engine.Step();
    std::size_t mostReused = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.frames; ++i) {
            step.change(i);
            engine.Step();
            const std::vector<std::uint8_t> shown = window.ReadBackBuffer();
            const std::vector<std::uint8_t> whole = window.CapturePixels();
            ASSERT_FALSE(shown.empty());
            const int differences = Differences(shown, whole);
            ASSERT_EQ(differences, 0) << step.what << ", frame " << i;
            mostReused = std::max(mostReused, window.reusedItems());
            if (step.small && i > 0) {
                EXPECT_LT(window.repaintedPixels(), std::size_t{kWidth * kHeight / 4})
                    << step.what << ", frame " << i;
            }
        }
    }
    EXPECT_GT(mostReused, 0u) << "every frame was painted whole";
    engine.Shutdown();
}

}  // namespace
}  // namespace engine
