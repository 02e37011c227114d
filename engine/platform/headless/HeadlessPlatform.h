// The platform without a window: fixed 1/60 s frames with no sleeping, a
// settable screen size (720x1280 portrait by default), input replayed from an
// InputScript or pushed by tests, and the last presented draw list kept for
// inspection.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/IPlatform.h"
#include "engine/platform/headless/InputScript.h"
#include "engine/render/DrawList.h"
#include "engine/services/IDeviceClock.h"

namespace engine {

class HeadlessPlatform final : public IPlatform {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessPlatform(int width = 720, int height = 1280);

    void SetScreenSize(int width, int height);
    void SetInputScript(InputScript script) { script_ = std::move(script); }
    // Events delivered by the next poll, after the script's.
    void QueuePointer(PlatformPointerEvent event) { queued_.push_back(event); }
    void QueueWheel(PlatformWheelEvent event) { queuedWheel_.push_back(event); }
    void QueuePause(bool paused);
    void QueueQuit() { queuedQuit_ = true; }
    // A letter or digit key pressed in the next poll.
    void QueueKey(char key) { queuedKeys_.push_back(key); }

    void PollInput(PlatformFrameInput& out) override;
    double FrameDeltaSeconds() override { return kFrameSeconds; }
    void Present(std::shared_ptr<const DrawList> frame) override;
    bool SaveScreenshot(const std::string& path) override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    bool IsHeadless() const override { return true; }

    const DrawList& lastFrame() const { return lastFrame_ ? *lastFrame_ : noFrame_; }
    int presentedFrames() const { return presented_; }
    int polledFrames() const { return *polled_; }
    // A device clock that starts at a fixed date and moves one fixed frame
    // per input poll, so a run reads the same times on every run; it may
    // outlive the platform (it then stands still).
    std::shared_ptr<IDeviceClock> DeviceClock() const;

private:
    int width_;
    int height_;
    InputScript script_;
    std::vector<PlatformPointerEvent> queued_;
    std::vector<PlatformWheelEvent> queuedWheel_;
    std::vector<char> queuedKeys_;
    bool queuedPauseChange_ = false;
    bool queuedPaused_ = false;
    bool queuedQuit_ = false;
    bool paused_ = false;
    std::shared_ptr<const DrawList> lastFrame_;
    DrawList noFrame_;  // what lastFrame() shows before the first present
    int presented_ = 0;
    // Shared with the device clocks handed out.
    std::shared_ptr<int> polled_ = std::make_shared<int>(0);
};

}  // namespace engine
