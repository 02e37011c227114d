// Breaks the layering on purpose: the headless platform using the SDL folder.
#include "engine/platform/sdl/SdlPainter.h"
