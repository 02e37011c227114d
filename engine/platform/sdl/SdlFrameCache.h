// The still part of the window's picture kept in a texture. Draw lists are in
// painting order, and what changes from frame to frame (a held piece, a
// ticking clock, a fading panel) is mostly near the top: the leading items a
// frame shares with the one before are painted once into the texture, and a
// frame copies the texture and paints only the items after them. Where the
// window keeps its last picture (the software renderer), only the pixels the
// changed items touch are put back and painted again. Where the renderer
// cannot paint into textures every frame is painted whole.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/DrawItem.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;
class SdlPainter;

class SdlFrameCache {
public:
    // Neither is owned; both must outlive the cache. keepsBackBuffer: the
    // window's back buffer still holds the last frame when the next is
    // painted (the software renderer), so only the pixels the changed items
    // touch, now or in the last frame, are put back from the texture.
    SdlFrameCache(SDL_Renderer* renderer, SdlPainter& painter, bool keepsBackBuffer);
    ~SdlFrameCache();
    SdlFrameCache(const SdlFrameCache&) = delete;
    SdlFrameCache& operator=(const SdlFrameCache&) = delete;

    // Paints frame onto the window's back buffer; previous is the frame this
    // cache painted last.
    void Paint(const DrawList& frame, const DrawList& previous);
    // Forgets the texture's contents (the window was resized or lost them).
    void Invalidate() {
        valid_ = false;
        backBufferHoldsPrevious_ = false;
    }
    // Leading items of the last frame that came from the texture, for tests.
    std::size_t cachedItems() const { return valid_ ? cachedItems_ : 0; }
    // Item paintings and pixels put back in the last frame, for benchmarks.
    std::size_t paintedItems() const { return paintedItems_; }
    std::size_t paintedPixels() const { return paintedPixels_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    bool EnsureTexture();
    // The pixels to paint again: every pixel a changed item touches, now or
    // in the last frame, as a few regions that do not overlap.
    void FindChangedRegions(const DrawList& frame, const DrawList& previous);
    void AddRegion(const DrawRect& box);

    SDL_Renderer* renderer_;
    SdlPainter& painter_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int width_ = 0;
    int height_ = 0;
    bool usable_ = true;  // the renderer paints into textures
    bool keepsBackBuffer_ = false;
    bool backBufferHoldsPrevious_ = false;
    bool valid_ = false;
    // The texture holds the clear colour and these many leading items of the
    // previous frame.
    std::size_t cachedItems_ = 0;
    static constexpr std::size_t kMostRegions = 4;
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;  // whole pixels
    };
    std::vector<Region> regions_;   // this frame's, reused between frames
    std::vector<DrawRect> bounds_;  // of the items after the cached ones
    std::size_t paintedItems_ = 0;
    std::size_t paintedPixels_ = 0;
};

}  // namespace engine
