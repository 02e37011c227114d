// Headless frames: scripted input in, draw lists kept.
#include "engine/platform/headless/HeadlessPlatform.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/headless/HeadlessDeviceClock.h"

namespace engine {

// Serves the engine from memory: PollInput advances a shared poll count, gathers the script's
// entries for that count, then the queued events, and settles the pause state. Present keeps just
// the latest frame, and SaveScreenshot paints it at the current screen size, or the empty noFrame_
// before any Present.
HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) {}

void HeadlessPlatform::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void HeadlessPlatform::QueuePause(bool paused) {
    queuedPauseChange_ = true;
    queuedPaused_ = paused;
}

void HeadlessPlatform::PollInput(PlatformFrameInput& out) {
    // Counting comes before the lookup, so the first poll reads the script's entries for 1. Device
    // clocks already handed out move with it: 60 polls make one second.
    ++*polled_;
    // Changes are gathered in a copy and compared with paused_ at the end, so a pause and a resume
    // in the same poll cancel out and report no change.
    bool paused = paused_;
    for (const auto& entry : script_.EntriesFor(*polled_)) {
        switch (entry.kind) {
            case InputScript::Entry::Kind::Pointer:
                out.pointer.push_back(entry.pointer);
                break;
            case InputScript::Entry::Kind::Pause:
                paused = true;
                break;
            case InputScript::Entry::Kind::Resume:
                paused = false;
                break;
            case InputScript::Entry::Kind::Quit:
                out.quitRequested = true;
                break;
            case InputScript::Entry::Kind::Key:
                out.keys.push_back(entry.key);
                break;
            case InputScript::Entry::Kind::Wheel:
                out.wheel.push_back(entry.wheel);
                break;
        }
    }
    for (const auto& event : queued_) {
        out.pointer.push_back(event);
    }
    queued_.clear();
    out.wheel.insert(out.wheel.end(), queuedWheel_.begin(), queuedWheel_.end());
    queuedWheel_.clear();
    out.keys.insert(out.keys.end(), queuedKeys_.begin(), queuedKeys_.end());
    queuedKeys_.clear();
    // Applied after the script, so a queued pause or resume overrides it; of several queued before
    // one poll, the last wins.
    if (queuedPauseChange_) {
        paused = queuedPaused_;
        queuedPauseChange_ = false;
    }
    if (queuedQuit_) {
        out.quitRequested = true;
        queuedQuit_ = false;
    }
    out.pauseChanged = paused != paused_;
    out.paused = paused;
    paused_ = paused;
}

std::shared_ptr<IDeviceClock> HeadlessPlatform::DeviceClock() const {
    // The lambda holds the counter itself, not this, so the clock stays valid after the platform
    // is gone.
    return std::make_shared<HeadlessDeviceClock>(
        [polled = polled_] { return *polled * kFrameSeconds; });
}

void HeadlessPlatform::Present(std::shared_ptr<const DrawList> frame) {
    lastFrame_ = std::move(frame);
    ++presented_;
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path) {
    // Painted off screen by SDL's software renderer: no display needed.
    try {
        if (WriteFrameImage(lastFrame(), width_, height_, path)) {
            return true;
        }
        Debug::LogError("[Headless] Cannot write the screenshot " + path);
    } catch (const std::exception& error) {
        Debug::LogError("[Headless] Cannot write the screenshot " + path + ": " + error.what());
    }
    return false;
}

}  // namespace engine
