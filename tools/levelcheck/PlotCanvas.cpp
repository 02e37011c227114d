// A small RGBA picture for the level tools' charts.
#include "tools/levelcheck/PlotCanvas.h"

#include <algorithm>

#include "engine/render/PngWriter.h"

namespace plovets::tools {

namespace {

// Five rows of three bits each, top row first, the left pixel the highest bit.
struct Glyph {
    char c;
    // Only the low three bits of a row are read, so values run from 0 to 7: 4 lights the left
    // pixel, 2 the middle one, 1 the right one.
    std::uint8_t rows[5];
};

// 'L' is {4, 4, 4, 4, 7}: four rows with only the left pixel lit, then a full bottom row. A
// character without an entry here, such as a space, takes up its width but draws nothing.
constexpr Glyph kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}},
    {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}},
    {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}},
    {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}},
    {'1', {2, 6, 2, 2, 7}}, {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}}, {'6', {3, 4, 7, 5, 7}},
    {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}}, {'-', {0, 0, 7, 0, 0}},
    {'/', {1, 1, 2, 4, 4}}, {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}},
};

const Glyph* Find(char c) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.c == c) {
            return &glyph;
        }
    }
    return nullptr;
}

}  // namespace

// Both sizes must not be negative, as the casts to an unsigned type would turn a negative one into
// a huge buffer size.
PlotCanvas::PlotCanvas(int width, int height, PlotColour background)
    : width_(width), height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    // The buffer starts as zeros, which is transparent black; this fill makes each pixel opaque.
    // It relies on both sizes and the buffer being set by the initializers.
    Fill(0, 0, width, height, background);
}

void PlotCanvas::Fill(int x, int y, int width, int height, PlotColour colour) {
    // Clipping the edges first keeps each index below inside the buffer. With x = -2 and width =
    // 5, columns 0 to 2 are painted. A rectangle wholly outside, or with a zero or negative size,
    // leaves an empty range and paints nothing.
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(width_, x + width), bottom = std::min(height_, y + height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            // Rows are stored top first, four bytes per pixel: in a picture 10 wide, column 3 of
            // row 2 starts at byte (2 * 10 + 3) * 4 = 92. The casts come before the multiplication
            // so that it is not done in int.
            auto* pixel = &rgba_[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(column)) *
                                 4u];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            pixel[3] = 255;
        }
    }
}

void PlotCanvas::Text(int x, int y, const std::string& text, PlotColour colour, int scale) {
    for (const char c : text) {
        if (const auto* glyph = Find(c)) {
            for (int row = 0; row < 5; ++row) {
                for (int bit = 0; bit < 3; ++bit) {
                    // Bit 0 is the left column, so it tests the highest of the three bits. A row
                    // of 6 (binary 110) lights the left and middle columns.
                    if ((glyph->rows[row] >> (2 - bit)) & 1u) {
                        // One font pixel becomes a square of `scale` by `scale`; Fill clips it, so
                        // text may run over the edge.
                        Fill(x + bit * scale, y + row * scale, scale, scale, colour);
                    }
                }
            }
        }
        // The step is taken for unknown characters too, which keeps the drawn width equal to
        // TextWidth.
        x += 4 * scale;
    }
}

int PlotCanvas::TextWidth(const std::string& text, int scale) {
    // The gap after the last character is not counted: three characters at scale 2 take 3 * 4 * 2
    // - 2 = 22 pixels. Empty text needs its own case, or the result would be -scale.
    return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

PlotColour PlotCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Outside the picture the answer is black, which a caller cannot tell from a black pixel.
        return {};
    }
    const auto* pixel = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)) *
                               4u];
    return {pixel[0], pixel[1], pixel[2]};
}

bool PlotCanvas::WritePng(const std::filesystem::path& path) const {
    return engine::PngWriter::Write(path.string(), width_, height_, rgba_);
}

}  // namespace plovets::tools
