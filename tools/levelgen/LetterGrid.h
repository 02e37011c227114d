// A solution being built: a width x height board of letters, 0 for a cell without one.
#pragma once

#include <string>
#include <vector>

namespace plovets::tools {

class LetterGrid {
public:
    LetterGrid(int width, int height)
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    char At(int x, int y) const { return cells_[Index(x, y)]; }
    void Set(int x, int y, char c) { cells_[Index(x, y)] = c; }
    bool HasLetter(int x, int y) const { return IsInside(x, y) && At(x, y) != 0; }

    // Every maximal run of two or more letters, rows first, vertical runs read top down.
    std::vector<std::string> Runs() const;

    // The smallest board holding every letter.
    LetterGrid Trimmed() const;

    int LetterCount() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<char> cells_;
};

}  // namespace plovets::tools
