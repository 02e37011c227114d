// Synthetic mouse input through SDL's own event queue.
#include "engine/platform/sdl/SdlMouseInjector.h"

#include <SDL.h>

#include "engine/platform/sdl/SdlWindowPlatform.h"

namespace engine {

namespace {

// The warp comes before the button event, so the system pointer is already on its way to the spot
// that the event names. The warp can queue a motion event of its own.
void PushButton(SDL_Window* window, Uint32 type, int x, int y) {
    SDL_WarpMouseInWindow(window, x, y);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    // SDL copies the event into its queue, so the local may go out of scope here.
    SDL_PushEvent(&event);
}

}  // namespace

void SdlMouseInjector::Press(SdlWindowPlatform& window, int x, int y) {
    PushButton(window.Window(), SDL_MOUSEBUTTONDOWN, x, y);
}

void SdlMouseInjector::Release(SdlWindowPlatform& window, int x, int y) {
    PushButton(window.Window(), SDL_MOUSEBUTTONUP, x, y);
}

void SdlMouseInjector::Drag(SdlWindowPlatform& window, int x, int y) {
    SDL_Window* sdlWindow = window.Window();
    SDL_WarpMouseInWindow(sdlWindow, x, y);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(sdlWindow);
    event.motion.which = 0;
    // The held left button in the state mask is what makes this motion a drag and not a plain
    // move.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// Both events are queued before anything polls, so a single poll loop can receive the press and
// the release in the same frame.
void SdlMouseInjector::Click(SdlWindowPlatform& window, int x, int y) {
    Press(window, x, y);
    Release(window, x, y);
}

}  // namespace engine
