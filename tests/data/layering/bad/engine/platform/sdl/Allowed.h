// Allowed: SDL in its own folder, the app picking the window platform.
#include <SDL.h>
