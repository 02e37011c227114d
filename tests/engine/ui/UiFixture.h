// Test support for UI: a headless engine with the UI plugged in, stepping
// frames and clicking at screen pixels (origin top-left, as the platform
// reports them).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : engine_(std::make_unique<Engine>(platform_)) { engine_->Service<UiModule>(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_->Step();
        }
    }
    void Press(float x, float y) {
        platform_.QueuePointer({PlatformPointerEvent::Type::Down, x, y, 0});
    }
    void MoveTo(float x, float y) {
        platform_.QueuePointer({PlatformPointerEvent::Type::Move, x, y, 0});
    }
    void Release(float x, float y) {
        platform_.QueuePointer({PlatformPointerEvent::Type::Up, x, y, 0});
    }
    void Click(float x, float y) {
        Press(x, y);
        Release(x, y);
        Step();
    }
    Vector2 Screen() const {
        return Vector2(static_cast<float>(platform_.ScreenWidth()),
                       static_cast<float>(platform_.ScreenHeight()));
    }

    HeadlessPlatform platform_{360, 640};
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
