// The desktop front end of one engine: SDL started, the window with its GL context, the renderer
// hooked into the engine's frame loop, and SDL's events turned into input, window resizes
// (Screen::SetSize), the F11 full-screen toggle and the close request. While open it is the
// provider of ScreenCapture.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl_window.h"

union SDL_Event;

namespace Platform {

class Engine;
class GlRenderer;
class GlRenderSystem;
class SdlInput;

class SdlDesktop {
public:
    // Opens the window for `engine` (whose standard systems, input among them, are installed).
    // nullptr with `error` when there is no display, no OpenGL 3.3 or no way to draw.
    static std::unique_ptr<SdlDesktop> Open(Engine& engine, const WindowOptions& options, std::string& error);
    ~SdlDesktop();
    SdlDesktop(const SdlDesktop&) = delete;
    SdlDesktop& operator=(const SdlDesktop&) = delete;

    // Handles every pending event; false once the window has been asked to close.
    bool PumpEvents();
    // Handles one event (PumpEvents' work, and tests that hand events in directly).
    void HandleEvent(const SDL_Event& event);
    // Whether the devices' events reach the engine's input (on by default); off while a recorded
    // session plays back, so a stray mouse cannot change it.
    void SetDeviceInput(bool on) { deviceInput_ = on; }
    // Shows the frame drawn, waiting for the display where vsync is on.
    void Present();
    // Writes the frame drawn (before Present) to a PNG file.
    bool Capture(const std::string& file, float scale, std::string& error);

    SdlWindow& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }

private:
    SdlDesktop() = default;
    void UpdateSize();

    bool sdlStarted_ = false;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    GlRenderSystem* system_ = nullptr;
    bool closeRequested_ = false;
    bool providesCapture_ = false;
    bool deviceInput_ = true;
};

}  // namespace Platform
