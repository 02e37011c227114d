// A click on a UI part as the player's pointer makes it: down on the part's middle, one frame,
// up, two frames for the click to be handled (the UI's world corners are screen pixels from
// the bottom-left; pointer events count from the top-left).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiFactory.h"

namespace game_test {

// Down on the part's middle, one frame, up, one frame: the frame that hears the click and no
// more (for a test that must look at what the click did before the next frame moves on).
inline void PressUi(engine::Engine& engine, engine::HeadlessPlatform& platform,
                    const engine::Component& part) {
    const auto corners = engine::UiFactory::RectOf(part.gameObject()).GetWorldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const float y = static_cast<float>(platform.ScreenHeight()) - middle.y;
    using Type = engine::PlatformPointerEvent::Type;
    platform.QueuePointer({Type::Down, middle.x, y, 0});
    engine.Step();
    platform.QueuePointer({Type::Up, middle.x, y, 0});
    engine.Step();
}

inline void ClickUi(engine::Engine& engine, engine::HeadlessPlatform& platform,
                    const engine::Component& part) {
    PressUi(engine, platform, part);
    engine.Step();
}

}  // namespace game_test
