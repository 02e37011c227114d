// The platform for a person at the computer: a resizable portrait window with
// an SDL2 renderer, the mouse as the pointer, presents at no more than 60
// frames a second (vsync where it works, a sleep where it does not), and
// closing the window as the request to quit. A frame whose picture is the
// one already on screen is not painted or presented again, so a still game
// costs next to nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlFrameCache.h"
#include "engine/platform/sdl/SdlPainter.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Which SDL renderer paints the window.
enum class SdlRendererChoice {
    // SDL_RENDER_DRIVER when set; else the GPU renderer where the machine has
    // a GPU, and SDL's software renderer where it has none (there the GL
    // renderer is a software rasteriser too, slower and far bigger).
    Automatic,
    Accelerated,
    Software,
};

struct SdlWindowOptions {
    std::string title = "Plovets";
    int width = 0;  // 0: chosen from the display, 9:16 portrait
    int height = 0;
    SdlRendererChoice renderer = SdlRendererChoice::Automatic;
};

class SdlWindowPlatform final : public IPlatform {
public:
    // Throws when no window can be opened (no display, no video driver). SDL's
    // drivers that open no window on a screen (offscreen, dummy, evdev) are
    // used only when SDL_VIDEODRIVER asks for them.
    explicit SdlWindowPlatform(const SdlWindowOptions& options = {});
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    void PollInput(PlatformFrameInput& out) override;
    double FrameDeltaSeconds() override;
    void Present(std::shared_ptr<const DrawList> frame) override;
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
    // What the back buffer holds now, read as it is (RGBA, rows top to
    // bottom): with the software renderer, the picture last presented.
    std::vector<std::uint8_t> ReadBackBuffer();
    SDL_Window* Window() const { return window_.get(); }
    // Frames painted and presented so far; frames that changed nothing are not counted.
    std::uint64_t presentedFrames() const { return presentedFrames_; }
    // Leading items of the last presented frame that were not painted again.
    std::size_t reusedItems() const { return cache_ ? cache_->cachedItems() : 0; }
    // Items painted again in the last presented frame (all of them without the cache).
    std::size_t repaintedItems() const {
        return cache_ ? cache_->paintedItems() : LastFrame().Size();
    }
    // Pixels put back from the cache in the last presented frame.
    std::size_t repaintedPixels() const { return cache_ ? cache_->paintedPixels() : 0; }
    // The renderer SDL gave ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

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
    std::unique_ptr<SdlFrameCache> cache_;
    void HoldFrameRate();

    const DrawList& LastFrame() const { return lastFrame_ ? *lastFrame_ : noFrame_; }

    std::shared_ptr<const DrawList> lastFrame_;  // the last frame painted
    DrawList noFrame_;
    bool repaint_ = true;  // the window's contents were lost or resized
    std::uint64_t presentedFrames_ = 0;
    std::string rendererName_;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t lastPresent_ = 0;
};

}  // namespace engine
