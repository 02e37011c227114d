// The still part of the window's picture kept in a texture. Draw lists are in
// painting order, and what changes from frame to frame (a held piece, a
// ticking clock, a fading panel) is mostly near the top: the leading items a
// frame shares with the one before are painted once into the texture, and a
// frame copies the texture and paints only the items after them. Where the
// renderer cannot paint into textures every frame is painted whole.
#pragma once

#include <cstddef>
#include <memory>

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

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    bool EnsureTexture();
    // Grows the box by every pixel the items from begin on of list touch.
    void AddBounds(const DrawList& list, std::size_t begin, float& left, float& top,
                   float& right, float& bottom);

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
};

}  // namespace engine
