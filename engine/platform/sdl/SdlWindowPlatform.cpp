// SDL2 window, renderer, events and frame pacing.
#include "engine/platform/sdl/SdlWindowPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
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

}  // namespace

void SdlWindowPlatform::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void SdlWindowPlatform::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

SdlWindowPlatform::SdlWindowPlatform(const SdlWindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("[SdlWindowPlatform] no video: ") + SDL_GetError());
    }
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
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("[SdlWindowPlatform] no renderer: " + error);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    fonts_ = std::make_unique<SdlFonts>();
    painter_ = std::make_unique<SdlPainter>(renderer_.get(), *fonts_);
    lastCounter_ = SDL_GetPerformanceCounter();
    lastPresent_ = lastCounter_;
}

SdlWindowPlatform::~SdlWindowPlatform() {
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
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    out.pauseChanged = true;
                    out.paused = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    out.quitRequested = true;
                }
                break;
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

void SdlWindowPlatform::Present(const DrawList& frame) {
    painter_->Paint(frame);
    lastFrame_ = frame;
    if (!vsync_) {
        // Without vsync, hold to 60 frames a second rather than spin.
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double elapsed =
            static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / frequency;
        if (elapsed < kFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kFrameSeconds - elapsed) * 1000.0));
        }
    }
    SDL_RenderPresent(renderer_.get());
    lastPresent_ = SDL_GetPerformanceCounter();
}

std::vector<std::uint8_t> SdlWindowPlatform::CapturePixels() {
    // The presented buffer is gone after a present, so paint the last frame
    // again into the back buffer and read that; the next frame overwrites it.
    painter_->Paint(lastFrame_);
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
