/*
 * Starts SDL's video once the environment names a display, and holds it until the object is
 * destroyed.
 */
#include "platform/backend/sdl_display_connection.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/backend/sdl_window.h"

namespace Platform {

std::unique_ptr<DisplayConnection> DisplayConnection::Open(std::string& error) {
    error = MissingDisplayReason();
    if (!error.empty()) return nullptr;
    const char* x11 = std::getenv("DISPLAY");
    // The hint must be set before video starts, since SDL picks its driver then; an explicit
    // SDL_VIDEODRIVER is respected.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") && x11)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = x11 ? "cannot reach the display \"" + std::string(x11) + "\"" : std::string("cannot start SDL's video");
        error += std::string(" (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Made before the second check, so that a failure there runs the destructor and stops video
    // again.
    std::unique_ptr<DisplayConnection> connection(new DisplayConnection());
    error = MissingDisplayReason();
    if (!error.empty()) return nullptr;
    return connection;
}

DisplayConnection::~DisplayConnection() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace Platform
