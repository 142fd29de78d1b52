/*
 * Walks the interface's draw list in order and turns each image and text into triangles for the
 * shared batch. Draw sets blending, projection and the scissor box; DrawImage and DrawText only
 * add shapes, so a change of scissor box must flush what came before. Window coordinates start at
 * the lower left with y upwards, while glyph offsets and stored texture rows run downwards, hence
 * the flips. `shape_` and `text_` are scratch space refilled as graphics need them.
 */
#include "platform/backend/gl_ui_pass.h"

#include "platform/backend/gl_api.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backend/gl_resources.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace Platform {
namespace {

// Sprite coordinates have v = 0 at the bottom, the GL copies at the top row: (0.25, 0) becomes
// (0.25, 1).
Vec2 GlUv(Vec2 uv) { return {uv.x, 1 - uv.y}; }

// The part of `rect` a sprite of `aspect` (width over height) fills when it keeps its shape.
Rect FitAspect(Rect rect, float aspect) {
    // Without a usable shape the rectangle is kept, so the divisions below never meet a zero.
    if (aspect <= 0 || rect.height <= 0) return rect;
    // A 200 × 100 rectangle with aspect 1 gives a width of 100, moved 50 right to stay centred; a
    // 100 × 200 one gives a height of 100, moved 50 up.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

}  // namespace

void GlUiPass::Draw(int width, int height, GlResources& gl) {
    UiSystem* ui = UiSystem::Current();
    if (!ui || ui->drawList().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.batch.Begin(glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f));

    bool clipping = false;
    Rect clip;
    for (const Graphic* g : ui->drawList()) {
        if (g->clipped() != clipping || (clipping && !(g->clipRect() == clip))) {
            gl.batch.Flush();
            clipping = g->clipped();
            clip = g->clipRect();
            if (clipping) {
                glEnable(GL_SCISSOR_TEST);
                // Rounded outwards so partly covered pixels stay: x = 10.4 and width 20.2 give 10
                // to 31. A negative size would be a GL error, so it becomes 0.
                const int x0 = int(std::floor(clip.x)), y0 = int(std::floor(clip.y));
                const int x1 = int(std::ceil(clip.x + clip.width)), y1 = int(std::ceil(clip.y + clip.height));
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        if (&g->Class() == &Image::StaticClass()) DrawImage(static_cast<const Image&>(*g), gl);
        else if (&g->Class() == &Text::StaticClass()) DrawText(static_cast<const Text&>(*g), gl);
    }
    // The last graphics must be drawn while their scissor box still holds.
    gl.batch.Flush();
    glDisable(GL_SCISSOR_TEST);
}

void GlUiPass::DrawImage(const Image& image, GlResources& gl) {
    const Color color = image.drawColor();
    if (color.a <= 0) return;
    const Sprite* sprite = image.sprite;
    Rect r = image.windowRect();
    if (sprite && image.preserveAspect) {
        const Rect pixels = sprite->pixelRect();
        if (pixels.height > 0) r = FitAspect(r, pixels.width / pixels.height);
    }
    if (r.width <= 0 || r.height <= 0) return;
    gl.batch.SetTexture(sprite && sprite->texture ? gl.textures.Get(sprite->texture) : gl.textures.white());
    const Vec2 uvMin = sprite ? sprite->uvMin() : Vec2(0), uvMax = sprite ? sprite->uvMax() : Vec2(1);
    const std::uint32_t packed = PackColor(color);
    // Maps a point of the unit square to both window and texture: in a rectangle at (100, 50)
    // sized 200 × 80, (0.5, 0.25) lands at (200, 70).
    auto vertex = [&](Vec2 unit) {
        return BatchVertex{Vec3(r.x + unit.x * r.width, r.y + unit.y * r.height, 0), GlUv(uvMin + (uvMax - uvMin) * unit), packed};
    };
    if (image.type == ImageType::Filled) {
        image.FillShape(shape_);
        for (std::size_t i = 0; i + 2 < shape_.size(); i += 3)
            gl.batch.AddTriangle(vertex(shape_[i]), vertex(shape_[i + 1]), vertex(shape_[i + 2]));
        return;
    }
    gl.batch.AddTriangle(vertex({0, 0}), vertex({1, 0}), vertex({1, 1}));
    gl.batch.AddTriangle(vertex({0, 0}), vertex({1, 1}), vertex({0, 1}));
}

void GlUiPass::DrawText(const Text& t, GlResources& gl) {
    const Color color = t.drawColor();
    if (!gl.hasFont || t.text.empty() || color.a <= 0) return;
    const Rect r = t.windowRect();
    const Vec2 anchor = AnchorFraction(t.alignment);
    TextLayoutParams params;
    params.wrapWidth = t.wrap ? r.width : 0;
    params.alignWidth = r.width;
    params.alignX = anchor.x;
    params.lineSpacing = t.lineSpacing;
    params.snapToPixels = true;
    LayoutTextFitting(gl.atlas, float(t.fontSize) * t.pixelScale().y, t.text, params, Vec2(r.width, r.height), t.bestFit,
                      text_);
    gl.batch.SetTexture(gl.atlas.texture());
    const float left = std::round(r.x);
    // The anchor shares out the spare height: r.y = 100, height 60 and text 20 high put the top at
    // 160 for anchor.y 1, 140 for 0.5 and 120 for 0. Rounding starts the block on a whole pixel.
    const float top = std::round(r.y + r.height - (r.height - text_.size.y) * (1 - anchor.y));
    const std::uint32_t packed = PackColor(color);
    for (const PlacedGlyph& g : text_.glyphs) {
        const float x0 = left + g.topLeft.x, x1 = x0 + g.size.x;
        const float y1 = top - g.topLeft.y, y0 = y1 - g.size.y;
        const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        const Vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
        gl.batch.AddQuad(corners, uvs, packed);
    }
}

}  // namespace Platform
