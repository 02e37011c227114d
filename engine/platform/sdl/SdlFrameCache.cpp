// Painting a frame over its cached still part.
#include "engine/platform/sdl/SdlFrameCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlPainter.h"
#include "engine/render/DrawList.h"

namespace engine {

void SdlFrameCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlFrameCache::SdlFrameCache(SDL_Renderer* renderer, SdlPainter& painter, bool keepsBackBuffer)
    : renderer_(renderer), painter_(painter), keepsBackBuffer_(keepsBackBuffer) {
    SDL_RendererInfo info{};
    usable_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SdlFrameCache::~SdlFrameCache() = default;

bool SdlFrameCache::EnsureTexture() {
    if (!usable_) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (texture_ && width == width_ && height == height_) {
        return true;
    }
    valid_ = false;
    // In the window's own pixel format the copy to the window is a plain copy.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
        const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
        if (windowFormat != SDL_PIXELFORMAT_UNKNOWN) {
            format = windowFormat;
        }
    }
    texture_.reset(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture_ && format != SDL_PIXELFORMAT_ARGB8888) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
    }
    if (!texture_) {
        usable_ = false;
        return false;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    return true;
}

void SdlFrameCache::AddBounds(const DrawList& list, std::size_t begin, float& left, float& top,
                              float& right, float& bottom) {
    const auto& items = list.Items();
    for (std::size_t i = begin; i < items.size(); ++i) {
        const DrawRect box = painter_.Bounds(items[i]);
        if (box.width <= 0.0f || box.height <= 0.0f) {
            continue;
        }
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.Right());
        bottom = std::max(bottom, box.Bottom());
    }
}

void SdlFrameCache::Paint(const DrawList& frame, const DrawList& previous) {
    if (!EnsureTexture()) {
        painter_.Paint(frame);
        return;
    }
    const bool sameBackground = frame.ClearColor() == previous.ClearColor();
    const bool partial = keepsBackBuffer_ && backBufferHoldsPrevious_ && valid_ && sameBackground;
    // How many leading items this frame shares with the previous one.
    std::size_t shared = 0;
    if (valid_ && sameBackground) {
        const auto& now = frame.Items();
        const auto& before = previous.Items();
        while (shared < now.size() && shared < before.size() && now[shared] == before[shared]) {
            ++shared;
        }
    }
    if (!valid_ || !sameBackground || shared < cachedItems_) {
        SDL_SetRenderTarget(renderer_, texture_.get());
        painter_.Clear(frame.ClearColor());
        painter_.PaintItems(frame, 0, shared);
        cachedItems_ = shared;
        valid_ = true;
    } else if (shared > cachedItems_) {
        SDL_SetRenderTarget(renderer_, texture_.get());
        painter_.PaintItems(frame, cachedItems_, shared);
        cachedItems_ = shared;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (partial) {
        // Outside what the items after the cached ones touch, now and in the
        // last frame, the back buffer already shows this frame.
        float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
        AddBounds(previous, cachedItems_, left, top, right, bottom);
        AddBounds(frame, cachedItems_, left, top, right, bottom);
        const int x0 = std::max(0, static_cast<int>(std::floor(left)));
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(right)));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
        if (x1 > x0 && y1 > y0) {
            const SDL_Rect region{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopy(renderer_, texture_.get(), &region, &region);
        }
    } else {
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    }
    painter_.PaintItems(frame, cachedItems_, frame.Size());
    painter_.EndFrame();
    backBufferHoldsPrevious_ = true;
}

}  // namespace engine
