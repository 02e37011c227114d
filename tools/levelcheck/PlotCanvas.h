// A small RGBA picture for the level tools' charts: filled rectangles and a 3x5 pixel
// font, written as a PNG by the engine's own writer, so no image library is needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plovets::tools {

struct PlotColour {
    std::uint8_t r = 0, g = 0, b = 0;
};

class PlotCanvas {
public:
    PlotCanvas(int width, int height, PlotColour background);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // Pixels from the top-left corner; the parts outside the picture are dropped.
    void Fill(int x, int y, int width, int height, PlotColour colour);
    // Upper-case letters, digits, space and the marks . : - / ( ); anything else is drawn as
    // a blank. Each character is 3x5 pixels times `scale`, with one column between them.
    void Text(int x, int y, const std::string& text, PlotColour colour, int scale = 2);
    [[nodiscard]] static int TextWidth(const std::string& text, int scale = 2);
    [[nodiscard]] PlotColour At(int x, int y) const;

    // False when the file cannot be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace plovets::tools
