// The OpenGL renderer: clears the window with the main camera's background, draws the world as
// that camera sees it, then the interface on top. Without a camera only the interface is drawn.
// GlRenderSystem puts it in the frame loop (added after every other system, so it draws what
// the frame left); the window owns the renderer and unhooks it before its GL context goes.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/gl_resources.h"
#include "platform/backend/gl_ui_pass.h"
#include "platform/backend/gl_world_pass.h"
#include "platform/core/engine.h"

namespace Platform {

struct RenderStats {
    int drawCalls = 0;
};

class GlRenderer {
public:
    // Needs the window's GL context current. False with `error` when drawing is impossible.
    bool Init(const std::string& fontFile, std::string& error);
    // Draws the running engine's world and interface into a window of `width` × `height` pixels.
    void Render(int width, int height);
    const RenderStats& lastFrame() const { return stats_; }

private:
    GlResources gl_;
    GlWorldPass world_;
    GlUiPass ui_;
    RenderStats stats_;
};

class GlRenderSystem : public EngineSystem {
public:
    GlRenderer* renderer = nullptr;  // none: the frame draws nothing
    void Render() override;
};

}  // namespace Platform
