// The one seam between the engine and the machine it runs on: window, events,
// clock, present and screenshots. The SDL window and the headless runner both
// implement it, so everything above it runs the same way in both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class DrawList;  // engine/render/DrawList.h

struct PlatformPointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    float x = 0.0f;  // screen pixels, origin at the top-left corner
    float y = 0.0f;
    int button = 0;  // 0 = primary
};

// A turn of the mouse wheel, or a two-finger scroll on a trackpad, over a
// screen point. dy > 0 scrolls away from the player (the wheel's top pushed
// forward, fingers moved up): one notch of a wheel is 1, a trackpad gives
// fractions; dx > 0 scrolls to the right.
struct PlatformWheelEvent {
    float x = 0.0f;  // screen pixels, origin at the top-left corner
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
};

// What happened on the machine since the previous frame.
struct PlatformFrameInput {
    std::vector<PlatformPointerEvent> pointer;
    std::vector<PlatformWheelEvent> wheel;
    // Letter and digit keys pressed this frame, in order, letters in lower case.
    std::vector<char> keys;
    bool quitRequested = false;
    bool pauseChanged = false;  // focus lost or regained this frame
    bool paused = false;
};

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Collects the events since the last call.
    virtual void PollInput(PlatformFrameInput& out) = 0;
    // Real seconds the frame that just ended took (headless: exactly 1/60).
    virtual double FrameDeltaSeconds() = 0;
    // Shows a finished frame; the window waits for vsync here. The platform
    // may keep the frame (to repaint it, compare it or inspect it) instead of
    // copying it: the engine never changes a frame a platform still holds.
    virtual void Present(std::shared_ptr<const DrawList> frame) = 0;
    // Writes the most recently presented frame to a PNG or BMP file.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual bool IsHeadless() const = 0;
    // The machine's sound output; null when it has none (headless), and the
    // engine then records what would have played.
    virtual std::unique_ptr<IAudioDevice> CreateAudioDevice() { return nullptr; }
};

}  // namespace engine
