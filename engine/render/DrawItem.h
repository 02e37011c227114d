// One entry of a frame's draw list: a filled shape, a line or a block of text,
// in screen pixels (origin top-left, y down), with the key that orders it.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawColor.h"

namespace engine {

struct DrawRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const DrawRect&, const DrawRect&) = default;
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    DrawRect Intersect(const DrawRect& other) const;
};

// Painting order: camera first (world before UI), then sorting layer, then
// order in layer, then depth (farther, greater depth, first: painter's order
// for things drawn in perspective of a scene); items with equal keys keep the
// order they were added in, which is hierarchy order.
struct DrawSortKey {
    int camera = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0.0f;

    friend bool operator==(const DrawSortKey&, const DrawSortKey&) = default;
};

enum class ShapeKind { Rect, RoundedRect, Circle };

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: for horizontal fills Left/Right, for vertical fills
// Bottom/Top, for radial fills the edge the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

struct ShapeFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  // 0..1
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial only

    friend bool operator==(const ShapeFill&, const ShapeFill&) = default;
};

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// The typeface a text is set in: the body font (DejaVu), the game's display
// typeface for titles and letters, or the icon font whose glyphs are icons.
// Which files they are is configured through FontFaces; a face whose file is
// missing is drawn in the body font.
enum class FontFace { Body, Display, Icons };

// A stretch of text with one look; '\n' inside the text breaks the line.
struct TextRun {
    std::string text;
    DrawColor color;
    float size = 16.0f;  // pixels
    bool bold = false;
    FontFace face = FontFace::Body;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of a text item, read like a vector. A label keeps the runs it
// parsed and each frame's item shares them, so a frame copies a pointer, not
// the text; a change makes the item its own copy first.
class TextRuns {
public:
    TextRuns() = default;
    // Implicit: wherever a vector of runs was given, it still may be.
    TextRuns(std::vector<TextRun> runs)
        : runs_(runs.empty() ? nullptr
                             : std::make_shared<const std::vector<TextRun>>(std::move(runs))) {}
    TextRuns(std::initializer_list<TextRun> runs) : TextRuns(std::vector<TextRun>(runs)) {}

    const std::vector<TextRun>& get() const { return runs_ ? *runs_ : None(); }
    operator const std::vector<TextRun>&() const { return get(); }

    std::size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    const TextRun& operator[](std::size_t i) const { return get()[i]; }
    const TextRun& front() const { return get().front(); }
    const TextRun& back() const { return get().back(); }
    std::vector<TextRun>::const_iterator begin() const { return get().begin(); }
    std::vector<TextRun>::const_iterator end() const { return get().end(); }

    void push_back(TextRun run) {
        std::vector<TextRun> copy = get();
        copy.push_back(std::move(run));
        *this = TextRuns(std::move(copy));
    }

    friend bool operator==(const TextRuns& a, const TextRuns& b) {
        return a.runs_ == b.runs_ || a.get() == b.get();
    }

private:
    static const std::vector<TextRun>& None() {
        static const std::vector<TextRun> none;
        return none;
    }

    std::shared_ptr<const std::vector<TextRun>> runs_;
};

// A corner of a quad, in screen pixels.
struct DrawPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const DrawPoint&, const DrawPoint&) = default;
};

enum class DrawKind { Shape, Line, Text, Quad };

struct DrawItem {
    DrawKind kind = DrawKind::Shape;
    DrawSortKey key;
    DrawRect rect;  // shapes and text: the box; quads: their bounds; lines: unused
    DrawColor color;
    std::optional<DrawRect> clip;  // pixels outside are not painted
    std::string name;              // the object or sprite it came from, for tests and debugging

    // Shape
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0.0f;  // pixels, rounded rectangles only
    ShapeFill fill;

    // Quad: a convex four-sided shape (a rotated rectangle, a face of a box
    // seen at a slant), corners in order around it, with a soft edge.
    std::array<DrawPoint, 4> corners{};

    // Line
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    float thickness = 1.0f;

    // Text
    TextRuns runs;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's line height

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

}  // namespace engine
