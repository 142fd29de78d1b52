/*
 * Gathers triangles in `vertices_` and sends them to GL when the texture changes, the list is
 * full, a new projection begins or the caller asks. Flush is the one place that draws, and it uses
 * the texture and projection set at that moment, so SetTexture and Begin flush before they change
 * either. Init must succeed first, with a GL context current.
 */
#include "platform/backend/gl_quad_batch.h"

#include "platform/backend/gl_api.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {
constexpr std::size_t kMaxVertices = 6 * 8192;

const char* kVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";
}  // namespace

std::uint32_t PackColor(const Color& c) {
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Red lands in the lowest
    // byte, so {1, 0.5, 0, 1} packs to 0xFF0080FF, which a little-endian machine stores as the R,
    // G, B, A bytes the colour attribute reads.
    auto b = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

bool GlQuadBatch::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    uViewProjection_ = program_.Uniform("uViewProjection");
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(kMaxVertices);
    return true;
}

GlQuadBatch::~GlQuadBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlQuadBatch::Begin(const Mat4& viewProjection) {
    Flush();
    program_.Use();
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

void GlQuadBatch::SetTexture(unsigned glTexture) {
    if (glTexture == texture_) return;
    Flush();
    texture_ = glTexture;
}

void GlQuadBatch::AddQuad(const Vec3 corners[4], const Vec2 uvs[4], std::uint32_t color) {
    // Flushing before the insert keeps all six vertices of a quad in one draw.
    if (vertices_.size() + 6 > kMaxVertices) Flush();
    const BatchVertex v[4] = {{corners[0], uvs[0], color}, {corners[1], uvs[1], color},
                              {corners[2], uvs[2], color}, {corners[3], uvs[3], color}};
    // The two triangles share the diagonal from corner 0 to corner 2, and both keep the winding of
    // the corners.
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void GlQuadBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    if (vertices_.size() + 3 > kMaxVertices) Flush();
    vertices_.insert(vertices_.end(), {a, b, c});
}

void GlQuadBatch::Flush() {
    if (vertices_.empty()) return;
    // Bound again here because other drawing between Begin and this call may have left another
    // program in use.
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage of just this run's size: the driver need not wait for the GPU to finish with
    // the last run, nor clear memory the run does not use.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(BatchVertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace Platform
