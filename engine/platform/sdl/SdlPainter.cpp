// Draw-list painting with SDL2 and SDL2_ttf.
#include "engine/platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ShapeGeometry.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// Text textures not drawn for this many frames are released.
constexpr std::uint64_t kTextKeepFrames = 120;

// Each vertex takes the draw colour, with its own coverage multiplied into the alpha: colour alpha
// 200 at coverage 0.5 becomes 100. SDL blends these values across each triangle, which makes the
// soft edge. No blend mode is set here, so callers must leave the renderer on BLEND unless they
// want raw writes.
void DrawMesh(SDL_Renderer* renderer, const ShapeMesh& mesh, const DrawColor& color) {
    // An empty vector may give a null index pointer, which SDL reads as "no indices" and not as
    // "nothing to draw".
    if (mesh.indices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const ShapeVertex& v : mesh.vertices) {
        SDL_Vertex out{};
        out.position = SDL_FPoint{v.x, v.y};
        out.color = SDL_Color{color.r, color.g, color.b,
                              static_cast<Uint8>(std::lround(color.a * v.alpha))};
        vertices.push_back(out);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The rectangle with its edges moved to the nearest whole pixels.
DrawRect WholePixels(const DrawRect& r) {
    // Edges are rounded, not the width, so shapes that share an edge still meet. With x 10.4 and
    // width 20.3 the edges 10.4 and 30.7 become 10 and 31, a width of 21.
    const float left = std::round(r.x);
    const float top = std::round(r.y);
    return DrawRect{left, top, std::round(r.Right()) - left, std::round(r.Bottom()) - top};
}

}  // namespace

void SdlPainter::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Frees both texture caches, so it must run while the renderer is still alive.
SdlPainter::~SdlPainter() = default;

void SdlPainter::Paint(const DrawList& list) {
    Clear(list.ClearColor());
    PaintItems(list, 0, list.Size());
    EndFrame();
}

// Leaves no clip set and blending on, the state that the triangle drawing relies on.
void SdlPainter::Clear(const DrawColor& clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::PaintItems(const DrawList& list, std::size_t begin, std::size_t end) {
    const std::vector<DrawItem>& items = list.Items();
    // An end past the list is cut back, and a begin at or past the end paints nothing.
    end = std::min(end, items.size());
    // Set again here because a caller may paint a range without calling Clear first.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = begin; i < end; ++i) {
        PaintItem(items[i]);
    }
    // The last item's clip must not carry over into whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Sets the clip for this item but neither resets it afterwards nor sets a blend mode first. A
// direct caller has to take care of both; PaintItems does so for its range.
void SdlPainter::PaintItem(const DrawItem& item, const DrawRect* region) {
    // Text is let through because its pieces carry their own colours; PaintText skips the
    // transparent ones itself.
    if (item.color.a == 0 && item.kind != DrawKind::Text) {
        return;
    }
    SetClip(item, region);
    switch (item.kind) {
        case DrawKind::Shape:
            PaintShape(item);
            break;
        case DrawKind::Line:
            PaintLine(item);
            break;
        case DrawKind::Text:
            PaintText(item);
            break;
        case DrawKind::Quad:
            PaintQuad(item);
            break;
    }
}

// The frame count is the clock of both caches: without this call entries never age and none are
// released.
void SdlPainter::EndFrame() {
    ++frame_;
    EvictUnusedText();
}

DrawRect SdlPainter::Bounds(const DrawItem& item) {
    // Soft edges and rounding to whole pixels reach a little past the shape.
    constexpr float kMargin = 2.0f;
    float left = item.rect.x;
    float top = item.rect.y;
    float right = item.rect.Right();
    float bottom = item.rect.Bottom();
    if (item.kind == DrawKind::Line) {
        // Uses the same minimum thickness as PaintLine, so the two agree. A thickness of 0.1
        // counts as 0.5 and gives a half width of 0.25, added on both axes whatever the slope.
        const float half = std::max(item.thickness, 0.5f) * 0.5f;
        left = std::min(item.x1, item.x2) - half;
        right = std::max(item.x1, item.x2) + half;
        top = std::min(item.y1, item.y2) - half;
        bottom = std::max(item.y1, item.y2) + half;
    } else if (item.kind == DrawKind::Text) {
        // Only the laid-out text is painted, not its box, which is often a
        // whole panel: a changing label must not repaint what lies around it.
        const TextBlock block = TextLayout::Layout(item.runs, item.rect, item.alignment, item.wrap,
                                                   item.lineSpacing, fonts_);
        // Starts inside out so that the first piece sets all four edges. With no pieces the width
        // and height stay hugely negative.
        left = top = 1e30f;
        right = bottom = -1e30f;
        for (const PlacedText& piece : block.pieces) {
            left = std::min(left, piece.x);
            right = std::max(right, piece.x + piece.width);
            top = std::min(top, piece.y);
            bottom =
                std::max(bottom, piece.y + fonts_.LineHeight(piece.size, piece.bold, piece.face));
        }
    }
    DrawRect bounds{left - kMargin, top - kMargin, right - left + 2 * kMargin,
                    bottom - top + 2 * kMargin};
    // Applied after the margin, since the soft edge is clipped along with the rest.
    if (item.clip) {
        bounds = bounds.Intersect(*item.clip);
    }
    return bounds;
}

// Combines two optional limits: with neither, clipping is off; with one, that one is used; with
// both, their overlap.
void SdlPainter::SetClip(const DrawItem& item, const DrawRect* region) {
    if (!item.clip && region == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const DrawRect c =
        item.clip ? (region != nullptr ? item.clip->Intersect(*region) : *item.clip) : *region;
    // Rounds outwards so that partly covered pixels are kept: 10.6 to 20.2 becomes x 10 and width
    // 11. The max with 0 catches an overlap that came out inside out.
    const int x = static_cast<int>(std::floor(c.x));
    const int y = static_cast<int>(std::floor(c.y));
    SDL_Rect rect{x, y, std::max(0, static_cast<int>(std::ceil(c.Right())) - x),
                  std::max(0, static_cast<int>(std::ceil(c.Bottom())) - y)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL treats an empty clip rectangle as "no clipping"; keep it empty.
        rect = SDL_Rect{-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Tries the cheap ways first: a plain rectangle fill, then a cached texture, then bands with
// corners, and last triangles for whatever is left.
void SdlPainter::PaintShape(const DrawItem& item) {
    // Partial fills must stay out of the cache, because ShapeKey does not include the fill.
    const bool whole = item.fill.method == FillMethod::None || item.fill.amount >= 1.0f;
    // Large areas go through the renderer's rectangle fill, many times
    // faster than triangles on the software renderer; only rounded corners
    // and the soft edge are triangles.
    if (item.shape == ShapeKind::Rect && whole) {
        FillRects({item.rect}, item.color);
        return;
    }
    if (whole && PaintCachedShape(item)) {
        return;
    }
    constexpr float kLargeShape = 48.0f;  // smaller shapes are cheap as triangles
    // Shapes that get this far were refused by the cache, either for a side over 256 or because no
    // texture could be made.
    if (item.shape == ShapeKind::RoundedRect && whole && item.color.a == 255 &&
        item.rect.width >= kLargeShape && item.rect.height >= kLargeShape) {
        // On whole pixels: the software renderer puts triangle corners on whole pixels while
        // the bands are rounded to them, so a shape on a fractional pixel had its soft edge
        // a pixel off its body, a faint line along its top. Whole-pixel edges also keep a
        // large panel crisp.
        const DrawRect rect = WholePixels(item.rect);
        // The bands reach a pixel into the corners so that rectangle and
        // triangle edges, which renderers round differently, leave no seam;
        // the overlap only shows on see-through shapes, which take the
        // triangle path below.
        std::vector<DrawRect> bands = ShapeGeometry::RoundedBands(rect, item.cornerRadius);
        // Cutting each grown band back to the rectangle keeps the extra pixel from showing outside
        // the shape.
        for (DrawRect& band : bands) {
            band = DrawRect{band.x - 1.0f, band.y - 1.0f, band.width + 2.0f, band.height + 2.0f}
                       .Intersect(rect);
        }
        FillRects(bands, item.color);
        // The corners are given no feather here, as the outline pass below adds the soft edge
        // around the whole shape.
        for (const ShapePolygon& corner : ShapeGeometry::RoundedCorners(rect, item.cornerRadius)) {
            DrawMesh(renderer_, ShapeGeometry::Mesh(corner, 0.0f), item.color);
        }
        const ShapePolygon outline =
            ShapeGeometry::Outline(ShapeKind::RoundedRect, rect, item.cornerRadius);
        DrawMesh(renderer_, ShapeGeometry::Mesh(outline, 1.0f, false), item.color);
        return;
    }
    // Handles partial fills, see-through shapes and other kinds that the cache refused.
    for (const ShapePolygon& piece :
         ShapeGeometry::Filled(item.shape, item.rect, item.cornerRadius, item.fill)) {
        // Plain rectangles sit on whole pixels in UI; a soft edge would blur them.
        const float feather = item.shape == ShapeKind::Rect ? 0.0f : 1.0f;
        DrawMesh(renderer_, ShapeGeometry::Mesh(piece, feather), item.color);
    }
}

// Returns false when nothing was drawn and the caller must paint the shape another way. The
// texture is white, so the colour and alpha modulation on each copy gives the final tint.
bool SdlPainter::PaintCachedShape(const DrawItem& item) {
    // Bigger shapes are few and mostly opaque panels, drawn as bands below.
    constexpr float kLargestCached = 256.0f;
    constexpr int kBorder = 1;  // room for the soft edge
    const float width = item.rect.width;
    const float height = item.rect.height;
    if (width <= 0.0f || height <= 0.0f || width > kLargestCached || height > kLargestCached) {
        return false;
    }
    // Sizes go up to whole pixels and the radius to quarter steps, so near-equal shapes share a
    // texture: widths 40.2 and 40.9 both give 41. The first one drawn decides the picture.
    const int w = static_cast<int>(std::ceil(width));
    const int h = static_cast<int>(std::ceil(height));
    const ShapeKey key{item.shape, w, h, static_cast<int>(std::lround(item.cornerRadius * 4.0f))};
    auto it = shapeCache_.find(key);
    if (it == shapeCache_.end()) {
        CachedText cached;
        cached.width = w + 2 * kBorder;
        cached.height = h + 2 * kBorder;
        cached.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, cached.width,
                                               cached.height));
        // Nothing is stored on failure, so the next draw tries again.
        if (!cached.texture) {
            return false;
        }
        // Painted white with the shape's coverage as alpha, written as is.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        // SetClip has already set the item's clip in the old target's coordinates. It is saved,
        // switched off while the texture is painted, and put back before the copy.
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        SDL_SetRenderTarget(renderer_, cached.texture.get());
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // The clear colour is white too, so only alpha varies over the texture and edge pixels
        // take the full tint.
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
        SDL_RenderClear(renderer_);
        // Shifted by the border so that the soft edge has room: a 40 by 20 shape sits at (1, 1) in
        // a 42 by 22 texture.
        const DrawRect local{static_cast<float>(kBorder), static_cast<float>(kBorder), width,
                             height};
        const DrawColor white{255, 255, 255, 255};
        for (const ShapePolygon& piece :
             ShapeGeometry::Filled(item.shape, local, item.cornerRadius, item.fill)) {
            DrawMesh(renderer_, ShapeGeometry::Mesh(piece, 1.0f), white);
        }
        // Blending goes back on for the DrawMesh calls of later items.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        it = shapeCache_.emplace(key, std::move(cached)).first;
    }
    it->second.lastUsed = frame_;
    SDL_Texture* texture = it->second.texture.get();
    // Modulation stays on the texture, and shapes of different colours share it, so both values
    // are set on every draw.
    SDL_SetTextureColorMod(texture, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(texture, item.color.a);
    // Takes the border off again: a shape at x 10 is copied to x 9, which puts its body at 10.
    // Position and size are whole pixels, so the copy is not scaled.
    const SDL_Rect target{static_cast<int>(std::lround(item.rect.x)) - kBorder,
                          static_cast<int>(std::lround(item.rect.y)) - kBorder, it->second.width,
                          it->second.height};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
    return true;
}

void SdlPainter::FillRects(const std::vector<DrawRect>& rects, const DrawColor& color) {
    // Opaque fills need no blending, which the software renderer does per pixel.
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    for (const DrawRect& r : rects) {
        // Whole pixels whose centres lie inside, as triangles are filled.
        const int left = static_cast<int>(std::lround(r.x));
        const int top = static_cast<int>(std::lround(r.y));
        const int right = static_cast<int>(std::lround(r.Right()));
        const int bottom = static_cast<int>(std::lround(r.Bottom()));
        // A sliver can round away to nothing: edges 10.1 and 10.4 both become 10, and it is
        // skipped.
        if (right > left && bottom > top) {
            const SDL_Rect rect{left, top, right - left, bottom - top};
            SDL_RenderFillRect(renderer_, &rect);
        }
    }
    // Restores the mode that DrawMesh expects, whichever one the fill used.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::PaintLine(const DrawItem& item) {
    const float dx = item.x2 - item.x1;
    const float dy = item.y2 - item.y1;
    const float len = std::hypot(dx, dy);
    // A line with no length has no direction, and the division below would be by zero.
    if (len < 1e-4f) {
        return;
    }
    const float half = std::max(item.thickness, 0.5f) * 0.5f;
    // The line's normal, scaled to half its thickness. From (0, 0) to (30, 40) at thickness 2, the
    // length is 50 and the offset is (-0.8, 0.6); adding and subtracting it at both ends gives the
    // four corners.
    const float nx = -dy / len * half;
    const float ny = dx / len * half;
    const ShapePolygon quad{{item.x1 + nx, item.y1 + ny},
                            {item.x2 + nx, item.y2 + ny},
                            {item.x2 - nx, item.y2 - ny},
                            {item.x1 - nx, item.y1 - ny}};
    DrawMesh(renderer_, ShapeGeometry::Mesh(quad, 1.0f), item.color);
}

void SdlPainter::PaintQuad(const DrawItem& item) {
    ShapePolygon quad;
    quad.reserve(4);
    for (const DrawPoint& p : item.corners) {
        quad.push_back({p.x, p.y});
    }
    DrawMesh(renderer_, ShapeGeometry::Mesh(quad, 1.0f), item.color);
}

// Lays the text out with the same arguments as Bounds, so the area reported there matches what is
// painted here.
void SdlPainter::PaintText(const DrawItem& item) {
    const TextBlock block = TextLayout::Layout(item.runs, item.rect, item.alignment, item.wrap,
                                               item.lineSpacing, fonts_);
    for (const PlacedText& piece : block.pieces) {
        // This also skips empty strings, so TextTexture is not asked to render text without a
        // width.
        if (piece.color.a == 0 || piece.text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        CachedText* cached = TextTexture(piece.text, piece.size, piece.bold, piece.face);
        if (cached == nullptr) {
            continue;
        }
        // The font is rendered at a whole pixel size, and the scale makes up the difference. If
        // size 14.5 were rendered at 15, a texture 60 wide would be drawn 58 wide.
        const float scale = piece.size / static_cast<float>(SdlFonts::PixelSize(piece.size));
        SDL_SetTextureColorMod(cached->texture.get(), piece.color.r, piece.color.g, piece.color.b);
        SDL_SetTextureAlphaMod(cached->texture.get(), piece.color.a);
        const SDL_FRect target{std::round(piece.x), std::round(piece.y),
                               static_cast<float>(cached->width) * scale,
                               static_cast<float>(cached->height) * scale};
        SDL_RenderCopyF(renderer_, cached->texture.get(), nullptr, &target);
    }
}

// The pointer belongs to the cache. Map entries do not move when others are added, so it holds
// until EvictUnusedText erases the entry. Null means that rendering or texture creation failed,
// and nothing is stored then.
SdlPainter::CachedText* SdlPainter::TextTexture(const std::string& text, float size, bool bold,
                                                FontFace face) {
    // Keyed by pixel size and not by the exact size, so sizes that round alike share a texture.
    // Colour is left out because it is applied per draw.
    TextKey key{text, SdlFonts::PixelSize(size), bold, face};
    auto it = textCache_.find(key);
    if (it == textCache_.end()) {
        // Rendered white once; colour and alpha are applied per draw.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.Font(size, bold, face), text.c_str(),
                                                      SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            return nullptr;
        }
        CachedText cached;
        cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
        cached.width = surface->w;
        cached.height = surface->h;
        // Freed after its size is read but before the texture is checked, so the failure path does
        // not leak it.
        SDL_FreeSurface(surface);
        if (!cached.texture) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        it = textCache_.emplace(std::move(key), std::move(cached)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

// An entry's last use is never later than the current frame, so the unsigned subtraction cannot
// wrap. One last used at frame 10 is kept at frame 130 and released at 131.
void SdlPainter::EvictUnusedText() {
    auto evict = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > kTextKeepFrames) {
                // Erasing invalidates the iterator, so the loop goes on from the one that erase
                // returns.
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    evict(textCache_);
    evict(shapeCache_);
}

}  // namespace engine
