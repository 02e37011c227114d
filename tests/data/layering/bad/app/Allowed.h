// Allowed: the app picks the window platform and sees every layer.
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "game/Init/GameScenes.h"
