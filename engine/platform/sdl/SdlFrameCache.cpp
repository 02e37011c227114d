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
    texture_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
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

namespace {

// Whole pixels covering the box, within the window.
SDL_Rect PixelBox(const DrawRect& box, int width, int height) {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(box.Right())));
    const int y1 = std::min(height, static_cast<int>(std::ceil(box.Bottom())));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

template <class A, class B>
SDL_Rect Union(const A& a, const B& b) {
    const SDL_Rect first{a.x, a.y, a.w, a.h};
    const SDL_Rect second{b.x, b.y, b.w, b.h};
    SDL_Rect both{};
    SDL_UnionRect(&first, &second, &both);
    return both;
}

template <class R>
bool Overlap(const R& a, const SDL_Rect& b) {
    const SDL_Rect first{a.x, a.y, a.w, a.h};
    return SDL_HasIntersection(&first, &b) == SDL_TRUE;
}

template <class R>
long long Area(const R& r) {
    return static_cast<long long>(r.w) * r.h;
}

}  // namespace

void SdlFrameCache::AddRegion(const DrawRect& box) {
    SDL_Rect added = PixelBox(box, width_, height_);
    if (added.w <= 0 || added.h <= 0) {
        return;
    }
    // Regions never overlap, so that no pixel is put back or painted twice;
    // a region that touches another is merged with it until none does.
    for (std::size_t i = 0; i < regions_.size();) {
        if (Overlap(regions_[i], added)) {
            added = Union(added, regions_[i]);
            regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    regions_.push_back(Region{added.x, added.y, added.w, added.h});
    // A few regions are cheaper than one that spans the window; many cost
    // more in painting passes than they save, so the closest pair is merged.
    while (regions_.size() > kMostRegions) {
        std::size_t bestA = 0, bestB = 1;
        long long bestGrowth = -1;
        for (std::size_t a = 0; a < regions_.size(); ++a) {
            for (std::size_t b = a + 1; b < regions_.size(); ++b) {
                const long long growth =
                    Area(Union(regions_[a], regions_[b])) - Area(regions_[a]) - Area(regions_[b]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const SDL_Rect merged = Union(regions_[bestA], regions_[bestB]);
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(bestB));
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(bestA));
        DrawRect box2{static_cast<float>(merged.x), static_cast<float>(merged.y),
                      static_cast<float>(merged.w), static_cast<float>(merged.h)};
        AddRegion(box2);
    }
}

void SdlFrameCache::FindChangedRegions(const DrawList& frame, const DrawList& previous) {
    regions_.clear();
    const auto& now = frame.Items();
    const auto& before = previous.Items();
    // An item that is the same at the same place in both lists leaves its
    // pixels as they were, unless a changed one covers them: only the
    // changed items' old and new pixels are painted again.
    const std::size_t common = std::min(now.size(), before.size());
    for (std::size_t i = cachedItems_; i < common; ++i) {
        if (!(now[i] == before[i])) {
            AddRegion(painter_.Bounds(before[i]));
            AddRegion(painter_.Bounds(now[i]));
        }
    }
    for (std::size_t i = std::max(common, cachedItems_); i < before.size(); ++i)
        AddRegion(painter_.Bounds(before[i]));
    for (std::size_t i = std::max(common, cachedItems_); i < now.size(); ++i)
        AddRegion(painter_.Bounds(now[i]));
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
        // Outside the regions the changed items touch, now or in the last
        // frame, the back buffer already shows this frame: each region is put
        // back from the texture and the items over it painted inside it.
        FindChangedRegions(frame, previous);
        const auto& items = frame.Items();
        bounds_.clear();
        for (std::size_t i = cachedItems_; i < items.size(); ++i)
            bounds_.push_back(painter_.Bounds(items[i]));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        paintedItems_ = 0;
        paintedPixels_ = 0;
        for (const Region& r : regions_) {
            const SDL_Rect region{r.x, r.y, r.w, r.h};
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, texture_.get(), &region, &region);
            paintedPixels_ +=
                static_cast<std::size_t>(region.w) * static_cast<std::size_t>(region.h);
            const DrawRect area{static_cast<float>(region.x), static_cast<float>(region.y),
                                static_cast<float>(region.w), static_cast<float>(region.h)};
            for (std::size_t i = cachedItems_; i < items.size(); ++i) {
                const DrawRect overlap = bounds_[i - cachedItems_].Intersect(area);
                if (overlap.width > 0.0f && overlap.height > 0.0f) {
                    painter_.PaintItem(items[i], &area);
                    ++paintedItems_;
                }
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
        painter_.PaintItems(frame, cachedItems_, frame.Size());
        paintedItems_ = frame.Size() - cachedItems_;
        paintedPixels_ = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }
    painter_.EndFrame();
    backBufferHoldsPrevious_ = true;
}

}  // namespace engine
