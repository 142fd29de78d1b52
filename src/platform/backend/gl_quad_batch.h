// Collects textured, coloured triangles (sprites, glyphs, particles, interface pieces) and draws
// them in as few calls as it can: everything between two changes of texture goes in one draw.
// Positions are in whatever space `viewProjection` maps to the screen; texture coordinates have
// v = 0 at the image's top row, as the GPU copy stores it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/gl_program.h"
#include "platform/core/math.h"

namespace Platform {

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;  // RGBA bytes
};

std::uint32_t PackColor(const Color& c);

class GlQuadBatch {
public:
    // Builds the program and buffers; false with `error` on failure.
    bool Init(std::string& error);
    ~GlQuadBatch();

    // Starts a run of drawing with this projection.
    void Begin(const Mat4& viewProjection);
    void SetTexture(unsigned glTexture);
    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const Vec3 corners[4], const Vec2 uvs[4], std::uint32_t color);
    void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // Draws what is collected (before a change of GL state such as the scissor box).
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    GlProgram program_;
    int uViewProjection_ = -1;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned texture_ = 0;
    std::vector<BatchVertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace Platform
