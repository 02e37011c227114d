// The platform for a person at the computer: a resizable portrait window with
// an SDL2 renderer, the mouse as the pointer, vsync'd presents at 60 frames a
// second, and closing the window as the request to quit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlPainter.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Plovets";
    int width = 0;  // 0: chosen from the display, 9:16 portrait
    int height = 0;
};

class SdlWindowPlatform final : public IPlatform {
public:
    // Throws when no window can be opened (no display, no video driver).
    explicit SdlWindowPlatform(const SdlWindowOptions& options = {});
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    void PollInput(PlatformFrameInput& out) override;
    double FrameDeltaSeconds() override;
    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const std::string& path) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    bool IsHeadless() const override { return false; }
    // Opens the sound card through SDL_mixer (SdlMixerAudioDevice.cpp); null
    // when there is none.
    std::unique_ptr<IAudioDevice> CreateAudioDevice() override;

    ITextMeasurer& TextMeasurer() { return *fonts_; }
    // The last presented frame as RGBA bytes read back from the renderer,
    // rows top to bottom; empty when the renderer cannot read pixels.
    std::vector<std::uint8_t> CapturePixels();
    SDL_Window* Window() const { return window_.get(); }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlPainter> painter_;
    DrawList lastFrame_;
    bool vsync_ = false;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t lastPresent_ = 0;
};

}  // namespace engine
