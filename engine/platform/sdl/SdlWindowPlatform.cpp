// SDL2 window, renderer, events and frame pacing.
#include "engine/platform/sdl/SdlWindowPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/platform/sdl/SoftwareScreenshot.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A portrait 9:16 window that fits comfortably on the screen.
void ChooseSize(int& width, int& height) {
    if (width > 0 && height > 0) {
        return;
    }
    height = 800;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        height = std::clamp(usable.h * 85 / 100, 480, 1280);
    }
    width = height * 9 / 16;
}

// SDL's video drivers that put no window on any screen: a game started on
// one would run on for ever with nobody able to see or close it.
bool OpensNoWindow(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Starts SDL video with a driver that shows a window, unless SDL_VIDEODRIVER
// names one; throws with SDL's reason when there is none.
void StartVideo() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = asked != nullptr && *asked != '\0';
    std::string drivers;
    if (!chosen) {
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            const char* name = SDL_GetVideoDriver(i);
            if (name != nullptr && !OpensNoWindow(name)) {
                drivers += drivers.empty() ? name : std::string(",") + name;
            }
        }
        if (drivers.empty()) {
            throw std::runtime_error(
                "[SdlWindowPlatform] no video: this SDL has no driver that opens a window; "
                "run with --headless");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("[SdlWindowPlatform] no video: ") + SDL_GetError() +
                                 (chosen ? "" : " (is there a display? --headless runs without one)"));
    }
}

// A GPU shows itself as a DRM render node; without one every GL renderer is a
// software rasteriser, and SDL's own software renderer is cheaper.
bool MachineHasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

bool UseSoftwareRenderer(SdlRendererChoice choice) {
    switch (choice) {
        case SdlRendererChoice::Software:
            return true;
        case SdlRendererChoice::Accelerated:
            return false;
        case SdlRendererChoice::Automatic:
            break;
    }
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    if (asked != nullptr && *asked != '\0') {
        return std::string_view(asked) == "software";
    }
    return !MachineHasGpu();
}

}  // namespace

void SdlWindowPlatform::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void SdlWindowPlatform::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

SdlWindowPlatform::SdlWindowPlatform(const SdlWindowOptions& options) {
    StartVideo();
    int width = options.width;
    int height = options.height;
    ChooseSize(width, height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("[SdlWindowPlatform] no window: " + error);
    }
    SDL_SetWindowMinimumSize(window_.get(), 270, 480);
    const bool software = UseSoftwareRenderer(options.renderer);
    if (!software) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) {
        // The software renderer's picture goes straight to the window (X11
        // shared memory) rather than through a GL texture: no GL driver is
        // loaded at all, which is most of the window's memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("[SdlWindowPlatform] no renderer: " + error);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name != nullptr) {
        rendererName_ = info.name;
    }
    fonts_ = std::make_unique<SdlFonts>();
    painter_ = std::make_unique<SdlPainter>(renderer_.get(), *fonts_);
    const bool softwareRenderer = rendererName_ == "software";
    // A GL renderer on a machine without a GPU rasterises in software, where
    // the cache's full-window texture copy costs more than it saves.
    if (softwareRenderer || MachineHasGpu()) {
        cache_ = std::make_unique<SdlFrameCache>(renderer_.get(), *painter_, softwareRenderer);
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    lastPresent_ = lastCounter_;
}

SdlWindowPlatform::~SdlWindowPlatform() {
    cache_.reset();
    painter_.reset();
    fonts_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowPlatform::PollInput(PlatformFrameInput& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                out.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    repaint_ = true;
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    out.pauseChanged = true;
                    out.paused = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    out.quitRequested = true;
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                if (event.key.repeat == 0 &&
                    ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))) {
                    out.keys.push_back(static_cast<char>(key));
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    PlatformPointerEvent p;
                    p.type = event.type == SDL_MOUSEBUTTONDOWN ? PlatformPointerEvent::Type::Down
                                                               : PlatformPointerEvent::Type::Up;
                    p.x = static_cast<float>(event.button.x);
                    p.y = static_cast<float>(event.button.y);
                    out.pointer.push_back(p);
                }
                break;
            case SDL_MOUSEWHEEL: {
                // A trackpad's two-finger scroll arrives as fractions of a notch.
                PlatformWheelEvent w;
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                w.x = static_cast<float>(event.wheel.mouseX);
                w.y = static_cast<float>(event.wheel.mouseY);
                w.dx = event.wheel.preciseX * flip;
                w.dy = event.wheel.preciseY * flip;
                out.wheel.push_back(w);
                break;
            }
            case SDL_MOUSEMOTION: {
                PlatformPointerEvent p;
                p.type = PlatformPointerEvent::Type::Move;
                p.x = static_cast<float>(event.motion.x);
                p.y = static_cast<float>(event.motion.y);
                out.pointer.push_back(p);
                break;
            }
            default:
                break;
        }
    }
}

double SdlWindowPlatform::FrameDeltaSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastCounter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // A long stall (a dragged window, a breakpoint) must not become one huge step.
    return std::clamp(seconds, 0.0, 0.25);
}

void SdlWindowPlatform::Present(std::shared_ptr<const DrawList> frame) {
    if (!frame) {
        return;
    }
    if (repaint_ || !(*frame == LastFrame())) {
        if (!cache_) {
            painter_->Paint(*frame);
        } else {
            if (repaint_) {
                cache_->Invalidate();
            }
            cache_->Paint(*frame, LastFrame());
        }
        repaint_ = false;
        SDL_RenderPresent(renderer_.get());
        ++presentedFrames_;
    }
    // Kept even when it matched: the engine builds into the frame let go.
    lastFrame_ = std::move(frame);
    HoldFrameRate();
}

void SdlWindowPlatform::HoldFrameRate() {
    // Vsync, where it works, has already waited in the present; where it does
    // not (no vsync, a virtual display, a frame that presented nothing), sleep
    // out the rest of the frame rather than spin.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed =
        static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / frequency;
    if (elapsed < kFrameSeconds) {
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - elapsed) * 1000.0));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

std::vector<std::uint8_t> SdlWindowPlatform::CapturePixels() {
    // The presented buffer is gone after a present, so paint the last frame
    // again into the back buffer and read that; the next frame overwrites it.
    painter_->Paint(LastFrame());
    return ReadBackBuffer();
}

std::vector<std::uint8_t> SdlWindowPlatform::ReadBackBuffer() {
    const int width = ScreenWidth();
    const int height = ScreenHeight();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             width * 4) != 0) {
        return {};
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return rgba;
}

bool SdlWindowPlatform::SaveScreenshot(const std::string& path) {
    const std::vector<std::uint8_t> rgba = CapturePixels();
    if (rgba.empty()) {
        return false;
    }
    return SoftwareScreenshot::WritePixels(path, ScreenWidth(), ScreenHeight(), rgba);
}

int SdlWindowPlatform::ScreenWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int SdlWindowPlatform::ScreenHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

}  // namespace engine
