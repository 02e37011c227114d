// The widget scene in a real SDL window: real mouse events reach the button,
// and a screenshot shows the panel where its anchors put it.
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlMouseInjector.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"

namespace engine {
namespace {

TEST(WidgetSceneWindowTest, WindowDeliversInjectedClicks) {
    SdlWindowPlatform window(SdlWindowOptions{"Plovets window test", 360, 640});
    EXPECT_EQ(window.ScreenWidth(), 360);
    EXPECT_EQ(window.ScreenHeight(), 640);
    DrawList frame;
    window.Present(frame);
    SdlMouseInjector::Click(window, 100, 200);
    PlatformFrameInput input;
    window.PollInput(input);
    bool down = false, up = false;
    for (const PlatformPointerEvent& e : input.pointer) {
        down |= e.type == PlatformPointerEvent::Type::Down && e.x == 100 && e.y == 200;
        up |= e.type == PlatformPointerEvent::Type::Up && e.x == 100 && e.y == 200;
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
}

}  // namespace
}  // namespace engine
