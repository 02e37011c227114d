// Writes a drawn frame to an image file without a window: the headless platform's screenshot.
// Declared here so that platforms other than the window need no header of the SDL folder; the
// painting itself is SDL's software renderer, in engine/platform/sdl/.
#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// ".bmp" as BMP, anything else as PNG; false when the file cannot be written. May throw
// std::runtime_error when the painter cannot start.
bool WriteFrameImage(const DrawList& list, int width, int height, const std::string& path);

}  // namespace engine
