/*
 * Builds window, renderer and input in dependency order, then links them to the engine through a
 * render system and a capture callback that both hold plain pointers into this object. Each loop
 * turn drains SDL's queue through HandleEvent, which updates sizes and the close flag before
 * passing events on to input. The destructor cuts those links first, so the engine must still
 * exist when it runs.
 */
#include "platform/backend/sdl_desktop.h"

#include <SDL.h>

#include "platform/backend/gl_render_system.h"
#include "platform/backend/gl_screenshot.h"
#include "platform/backend/host_platform.h"
#include "platform/backend/sdl_input.h"
#include "platform/core/engine.h"
#include "platform/device/screen_capture.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"

namespace Platform {

// An early return destroys the half-built object; the flags and null pointers tell the destructor
// which steps were reached.
std::unique_ptr<SdlDesktop> SdlDesktop::Open(Engine& engine, const WindowOptions& options, std::string& error) {
    std::unique_ptr<SdlDesktop> d(new SdlDesktop());
    if (std::string reason = MissingDisplayReason(); !reason.empty()) {
        error = reason;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    d->sdlStarted_ = true;
    if (std::string reason = MissingDisplayReason(); !reason.empty()) {
        error = reason;
        return nullptr;
    }
    d->window_ = SdlWindow::Open(options, error);
    if (!d->window_) return nullptr;
    d->renderer_ = std::make_unique<GlRenderer>();
    if (!d->renderer_->Init(GlyphAtlas::DefaultFontFile(), error)) return nullptr;
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (!input) {
        error = "the engine has no input system";
        return nullptr;
    }
    d->input_ = std::make_unique<SdlInput>(input->input());
    d->system_ = &engine.AddSystem<GlRenderSystem>();
    d->system_->renderer = d->renderer_.get();
    // Needs both window_ and input_, so it comes after they are set.
    d->UpdateSize();
    // Game code asks for a capture in the middle of a frame: the window then shows the last
    // frame, so the capture draws the scene as it stands now and reads that.
    SdlDesktop* self = d.get();
    ScreenCapture::SetProvider([self](const std::string& path, int scale) {
        const SdlWindow::Size pixels = self->window_->drawableSize();
        self->renderer_->Render(pixels.width, pixels.height);
        CaptureResult result;
        result.ok = SaveFramebufferPng(pixels.width, pixels.height, float(scale), path, result.error);
        // Only after a successful write, because in the browser this also deletes the file.
        if (result.ok) DeliverScreenshot(path);
        return result;
    });
    d->providesCapture_ = true;
    return d;
}

SdlDesktop::~SdlDesktop() {
    if (providesCapture_) ScreenCapture::SetProvider({});
    if (system_) system_->renderer = nullptr;
    input_.reset();
    renderer_.reset();  // its GL objects go before the context
    window_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Pixels and points differ on high-density displays: an 800x600 point window may have 1600x1200
// pixels. Input gets both sizes, the screen only pixels.
void SdlDesktop::UpdateSize() {
    const SdlWindow::Size pixels = window_->drawableSize(), points = window_->pointSize();
    Screen::SetSize(pixels.width, pixels.height);
    input_->SetWindowSize(points.width, points.height, pixels.width, pixels.height);
}

bool SdlDesktop::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // The flag is never cleared, so after a close request every later call returns false too.
    return !closeRequested_;
}

void SdlDesktop::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, or holding F11 would keep flipping the mode. The key press
            // still goes on to input below.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                window_->ToggleFullscreen();
                UpdateSize();
            }
            break;
        default: break;
    }
    // Resizing, F11 and closing are handled above, so they work even with device input off.
    if (deviceInput_) input_->Handle(e);
}

void SdlDesktop::Present() { window_->SwapBuffers(); }

// Reads the framebuffer without rendering again, unlike the capture provider; after a swap the
// back buffer's contents are undefined.
bool SdlDesktop::Capture(const std::string& file, float scale, std::string& error) {
    const SdlWindow::Size pixels = window_->drawableSize();
    return SaveFramebufferPng(pixels.width, pixels.height, scale, file, error);
}

}  // namespace Platform
