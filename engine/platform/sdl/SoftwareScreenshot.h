// Paints a draw list off screen with SDL's software renderer and writes the
// picture to a file, so a run without any display can still show what it drew.
// This header names no SDL type: the headless platform and tests include it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class SoftwareScreenshot {
public:
    // RGBA bytes, rows top to bottom. Throws when SDL cannot make the surface.
    static std::vector<std::uint8_t> Render(const DrawList& list, int width, int height);
    // Renders and writes; ".bmp" paths are written as BMP, anything else as PNG.
    static bool Write(const DrawList& list, int width, int height, const std::string& path);
    // Writes RGBA pixels the same way (BMP or PNG by extension).
    static bool WritePixels(const std::string& path, int width, int height,
                            const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
