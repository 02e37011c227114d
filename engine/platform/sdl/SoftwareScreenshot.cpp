// Off-screen painting through SDL_CreateSoftwareRenderer.
#include "engine/platform/sdl/SoftwareScreenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/platform/FrameImage.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlPainter.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {

// Paints a draw list into a surface in memory and returns its pixels as tightly packed RGBA bytes,
// or saves them as an image. Write passes the result of Render straight to WritePixels, and
// WriteFrameImage is a free function leading to the same path. No state is kept between calls:
// each Render builds and frees its own surface, renderer, fonts and painter. Failing to get a
// surface or renderer throws, while a failed BMP save is reported as false.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

bool EndsWithBmp(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".bmp";
}

}  // namespace

std::vector<std::uint8_t> SoftwareScreenshot::Render(const DrawList& list, int width, int height) {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(std::string("[SoftwareScreenshot] no surface: ") + SDL_GetError());
    }
    {
        // The renderer draws into the surface's memory, so this scope ends it, after the painter
        // and fonts that use it, before the pixels are read.
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            throw std::runtime_error(std::string("[SoftwareScreenshot] no renderer: ") +
                                     SDL_GetError());
        }
        SdlFonts fonts;
        SdlPainter painter(renderer.get(), fonts);
        painter.Paint(list);
        // SDL may queue draw calls; presenting flushes them into the surface.
        SDL_RenderPresent(renderer.get());
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height; ++y) {
        // Copied row by row because the surface may pad its rows: at width 3 the output rows start
        // 12 bytes apart, the surface's rows pitch bytes apart.
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * surface->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_UnlockSurface(surface.get());
    // The picture is opaque whatever alpha the painting left behind.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return rgba;
}

bool SoftwareScreenshot::Write(const DrawList& list, int width, int height,
                               const std::string& path) {
    return WritePixels(path, width, height, Render(list, width, height));
}

bool SoftwareScreenshot::WritePixels(const std::string& path, int width, int height,
                                     const std::vector<std::uint8_t>& rgba) {
    if (!EndsWithBmp(path)) {
        return PngWriter::Write(path, width, height, rgba);
    }
    // SDL wants writable pixels and does not copy them, so this buffer is declared before the
    // surface and outlives it.
    std::vector<std::uint8_t> copy = rgba;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return false;
    }
    return SDL_SaveBMP(surface.get(), path.c_str()) == 0;
}

bool WriteFrameImage(const DrawList& list, int width, int height, const std::string& path) {
    return SoftwareScreenshot::Write(list, width, height, path);
}

}  // namespace engine
