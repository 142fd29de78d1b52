// The desktop window: an SDL2 window (resizable, high-DPI aware) with an OpenGL 3.3 core
// context, vsync on where the driver allows it. Sizes are in drawable pixels, which differ from
// the window's points on high-DPI screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace Platform {

struct WindowOptions {
    std::string title = "Pocket Arcade";
    int width = 1280, height = 720;  // in points
    bool vsync = true;
    bool hidden = false;  // tests draw into a window that never shows
    std::vector<std::uint8_t> icon;  // the window's icon: iconSize² RGBA pixels, rows from the top
    int iconSize = 0;
};

class SdlWindow {
public:
    // Opens the window, or returns nullptr with `error` saying why (no display, no GL 3.3).
    // SDL's video subsystem must be initialised.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    struct Size {
        int width = 0, height = 0;
    };
    // Pixels, held to the largest drawable the GL driver can hold (a window the window system
    // made larger draws into its lower-left part).
    Size drawableSize() const;
    Size pointSize() const;     // the window system's points
    bool vsync() const { return vsync_; }
    // The refresh rate of the display the window is on, in hertz, or 0 when it does not say.
    int displayRefreshRate() const;
    std::uint32_t id() const;
    SDL_Window* handle() const { return window_; }

    void ToggleFullscreen();
    void SwapBuffers();

private:
    SdlWindow() = default;
    // Reads the driver's largest viewport and render buffer, and keeps the window within them.
    void LimitToDriver();
    Size maxDrawable_{16384, 16384};
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

// A reason why no window can open here, or empty: before SDL's video starts, no display server
// is named in the environment; after, SDL fell back to its off-screen or dummy driver although
// nobody asked for one (SDL_VIDEODRIVER).
std::string MissingDisplayReason();

}  // namespace Platform
