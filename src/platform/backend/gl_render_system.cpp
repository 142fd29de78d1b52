/*
 * Runs one frame: frees the copies of dropped textures, resets the counters and GL state, clears,
 * then has the world pass and the interface pass draw through the shared `gl_`. Init must have
 * succeeded before Render.
 */
#include "platform/backend/gl_render_system.h"

#include "platform/backend/gl_api.h"

#include "platform/camera/camera.h"
#include "platform/input/screen.h"

namespace Platform {

bool GlRenderer::Init(const std::string& fontFile, std::string& error) { return gl_.Init(fontFile, error); }

void GlRenderSystem::Render() {
    if (renderer) renderer->Render(Screen::width(), Screen::height());
}

void GlRenderer::Render(int w, int h) {
    gl_.textures.CollectReleased();
    gl_.atlas.BeginFrame();
    gl_.meshes.ResetStats();
    gl_.batch.ResetStats();
    glViewport(0, 0, w, h);
    // glClear obeys the scissor box and the depth mask, so both are reset first, or parts of the
    // last frame could stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        CameraView view;
        view.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        view.frustum = CameraView::FrustumOf(view.viewProjection);
        const GameObject& o = camera->gameObject();
        view.position = o.position();
        view.forward = o.forward();
        view.right = o.right();
        view.up = o.up();
        world_.Draw(Engine::Current().world(), view, gl_);
    }
    ui_.Draw(w, h, gl_);
    // Both counters were set to zero above, so the sum covers this frame alone.
    stats_.drawCalls = gl_.meshes.drawCalls() + gl_.batch.drawCalls();
}

}  // namespace Platform
