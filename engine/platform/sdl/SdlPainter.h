// Paints a sorted draw list with an SDL renderer: shapes as soft-edged
// triangle meshes, text as SDL_ttf textures cached between frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/sdl/SdlFonts.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlPainter {
public:
    // Neither the renderer nor the fonts are owned; both must outlive the painter.
    SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to the list's clear colour and paints every item in list order.
    void Paint(const DrawList& list);
    // The same in parts, onto whatever target the renderer has: a clear, the
    // items [begin, end) over what is there, and the end of a frame (text
    // textures unused for a while are released).
    void Clear(const DrawColor& color);
    void PaintItems(const DrawList& list, std::size_t begin, std::size_t end);
    // One item, painted only inside `region` (whole pixels) when one is given.
    void PaintItem(const DrawItem& item, const DrawRect* region = nullptr);
    void EndFrame();
    // Every pixel painting the item may touch, clip included; text is laid
    // out to find where it really goes (it may run past its box).
    DrawRect Bounds(const DrawItem& item);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct CachedText {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, FontFace>;
    using ShapeKey = std::tuple<ShapeKind, int, int, int>;  // kind, width, height, radius in 1/4 px

    void PaintShape(const DrawItem& item);
    void FillRects(const std::vector<DrawRect>& rects, const DrawColor& color);
    void PaintLine(const DrawItem& item);
    void PaintQuad(const DrawItem& item);
    void PaintText(const DrawItem& item);
    void SetClip(const DrawItem& item, const DrawRect* region);
    // Rounded shapes drawn once into a white texture of their size and then
    // copied tinted: copying costs a fraction of rasterising their triangles.
    bool PaintCachedShape(const DrawItem& item);
    CachedText* TextTexture(const std::string& text, float size, bool bold, FontFace face);
    void EvictUnusedText();

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::map<TextKey, CachedText> textCache_;
    std::map<ShapeKey, CachedText> shapeCache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
