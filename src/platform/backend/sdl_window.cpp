/*
 * Opens a window with its GL context and keeps its size within what the driver can draw. Open sets
 * the GL attributes, creates the window and then the context, and only then reads the driver's
 * limits, which bound each later drawableSize. MissingDisplayReason needs no window, and what it
 * checks depends on whether SDL's video has started.
 */
#include "platform/backend/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backend/gl_api.h"

namespace Platform {

std::string MissingDisplayReason() {
#ifdef __EMSCRIPTEN__
    return {};  // the page's canvas is the display
#endif
    // With SDL_VIDEODRIVER set, both display checks are skipped, so whoever asks for the offscreen
    // or dummy driver gets it without complaint.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Checked before SDL starts, so that its probing of absent display servers stays quiet.
        if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        // Empty here means only that a display is named or a driver chosen; whether it can be
        // reached shows once video has started.
        return {};
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return "no video driver";
    const bool fallback = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    if (fallback && !driverChosen) return std::string("no display found (SDL fell back to its ") + driver + " driver)";
    return {};
}

// The half-built window sits in a unique_ptr from the start, so an early return runs the
// destructor, which releases whatever exists by then. The attributes come first because SDL reads
// them when it creates the window and the context.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
#ifdef __EMSCRIPTEN__
    // WebGL 2; an opaque canvas, so the page never shows through where blending leaves alpha.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // High DPI lets the drawable have more pixels than the window has points, which is why
    // drawableSize and pointSize can differ.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The pixel buffer must match the stated size exactly, 4096 bytes for a 32-pixel icon, or SDL
    // would read past its end. On a mismatch the window simply opens without the icon.
    if (options.iconSize > 0 && options.icon.size() == std::size_t(options.iconSize) * std::size_t(options.iconSize) * 4) {
        // SDL copies the pixels; the surface only lends them.
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(options.icon.data()), options.iconSize,
                                                                   options.iconSize, 32, options.iconSize * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(w->window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    // Creating the context also makes it current, which the version check and LimitToDriver below
    // rely on.
    w->context_ = SDL_GL_CreateContext(w->window_);
#ifdef __EMSCRIPTEN__
    if (!w->context_) {
        error = std::string("cannot create a WebGL 2 context: ") + SDL_GetError();
        return nullptr;
    }
    w->LimitToDriver();
    // The browser shows a frame at each animation frame, its own vsync.
    w->vsync_ = true;
#else
    if (!w->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // epoxy gives the version as major * 10 + minor, so 3.3 is 33, and 21 is reported as "2.1".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    w->LimitToDriver();
    // vsync_ records what the driver granted, not what was asked for; a refusal is not an error.
    w->vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    // Set explicitly, because a new context may start with vsync on.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
#endif
    return w;
}

// The context goes before the window it belongs to. SDL's video is not shut down here and must
// still be running.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

// Needs the window's context current. A query that leaves zero keeps the default limit from the
// header.
void SdlWindow::LimitToDriver() {
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    if (viewport[0] > 0) maxDrawable_.width = viewport[0];
    if (viewport[1] > 0) maxDrawable_.height = viewport[1];
    // A drawable has to fit both limits: a viewport of 16384 with a render buffer of 8192 gives
    // 8192.
    if (renderbuffer > 0) {
        maxDrawable_.width = std::min(maxDrawable_.width, int(renderbuffer));
        maxDrawable_.height = std::min(maxDrawable_.height, int(renderbuffer));
    }
    // The window system sizes the window in points; on a high-density screen a point is several
    // pixels, so the limit in points is the pixel limit over that density.
    const Size points = pointSize();
    Size pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    // With 1280 points over 2560 pixels the density is 2, and a limit of 8192 pixels becomes 4096
    // points. A size of zero counts as density 1, which avoids dividing by zero.
    const double density = points.width > 0 && pixels.width > 0 ? double(pixels.width) / points.width : 1.0;
    // SDL rejects a maximum size that is not positive, hence at least 1.
    const int maxW = std::max(1, int(maxDrawable_.width / density));
    const int maxH = std::max(1, int(maxDrawable_.height / density));
    SDL_SetWindowMaximumSize(window_, maxW, maxH);
    // Each side is cut on its own, so the proportions may change: 5000 x 700 under a limit of 4096
    // x 4096 becomes 4096 x 700.
    if (points.width > maxW || points.height > maxH)
        SDL_SetWindowSize(window_, std::min(points.width, maxW), std::min(points.height, maxH));
}

// SDL is asked on each call, so a resize shows without any event having to be passed on.
SdlWindow::Size SdlWindow::drawableSize() const {
    Size s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    // Whatever the window system made of the window, nothing larger than the driver can hold is
    // drawn or read back.
    s.width = std::clamp(s.width, 0, maxDrawable_.width);
    s.height = std::clamp(s.height, 0, maxDrawable_.height);
    return s;
}

SdlWindow::Size SdlWindow::pointSize() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

void SdlWindow::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts.
    // Reading SDL's flags avoids a copy of the state that could go stale.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

int SdlWindow::displayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The order matters: mode is filled only when the query succeeds, so its rate is read last.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return mode.refresh_rate;
}

}  // namespace Platform
