/*
 * Draws batches of primitive meshes, each batch with one instanced call. `Init` uploads the meshes
 * and ties them all to one shared instance buffer, `Begin` sets the camera and light, and each
 * `Draw` refills that buffer and picks one of two programs. The programs share a vertex shader and
 * differ in where light is applied: per pixel with a texture, or per vertex without one. `Init`
 * must succeed before the others, and all of it, the destructor included, needs the GL context to
 * be current.
 */
#include "platform/backend/gl_mesh_pass.h"

#include "platform/backend/gl_api.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {

// Untextured shapes with flat faces (every vertex of a face has the face's normal) light the
// same at every point of a face, so their light is worked out per vertex (uLightVertices) and
// their pixels only copy a colour: the software rasteriser spends most of a frame in the
// fragment program. Everything else is lit per pixel.
const char* kVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform int uLit;
uniform int uLightVertices;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vec4 c = iColor;
    if (uLightVertices != 0 && uLit != 0) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLight * diffuse;
    }
    vColor = c;
}
)";

// The normal is normalized again here because blending between vertices shortens it. Light scales
// just the colour, never alpha.
const char* kFragment = R"(in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform int uLit;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uLit != 0) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLight * diffuse;
    }
    fragColor = c;
}
)";

// Takes the colour as the vertex shader left it, light included, and samples no texture.
const char* kPlainFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// A mesh belongs here only if no face blends between different normals. A curved one would have
// its light computed at the corners and smeared across each triangle.
bool FlatFaced(PrimitiveMesh mesh) {
    return mesh == PrimitiveMesh::Cube || mesh == PrimitiveMesh::Plane || mesh == PrimitiveMesh::Quad;
}

}  // namespace

// The inverse transpose keeps normals perpendicular to their surface under uneven scale: stretched
// by 2 along x, a normal (1, 1, 0) becomes (0.5, 1, 0), matching the tilted face. Its length
// changes, which the shaders undo. The upper 3x3 of `model` must be invertible.
MeshInstance MakeMeshInstance(const Mat4& model, const Color& color) {
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
    return {model, n[0], n[1], n[2], color};
}

bool GlMeshPass::Init(std::string& error) {
    if (!textured_.program.Build(kVertex, kFragment, error) || !plain_.program.Build(kVertex, kPlainFragment, error))
        return false;
    // Locations belong to a program, so the same uniform is looked up in both.
    for (Program* p : {&textured_, &plain_}) {
        p->uViewProjection = p->program.Uniform("uViewProjection");
        p->uLightDirection = p->program.Uniform("uLightDirection");
        p->uLight = p->program.Uniform("uLight");
        p->uAmbient = p->program.Uniform("uAmbient");
        p->uLit = p->program.Uniform("uLit");
    }
    // `glUniform1i` writes to the program in use, hence each `Use` before its settings. They are
    // set once and stay with the program.
    textured_.program.Use();
    glUniform1i(textured_.program.Uniform("uTexture"), 0);
    // Off here and on for the plain program, so light is applied exactly once in either; with it
    // on here, lit meshes would be lit twice.
    glUniform1i(textured_.program.Uniform("uLightVertices"), 0);
    plain_.program.Use();
    glUniform1i(plain_.program.Uniform("uLightVertices"), 1);

    glGenBuffers(1, &instanceBuffer_);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        // The array index doubles as the enum value, and `Draw` looks meshes up the same way.
        const MeshData& data = PrimitiveMeshData(PrimitiveMesh(i));
        GpuMesh& m = meshes_[i];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        // The vertex array records the attribute setup and the index buffer bound from here on, so
        // `Draw` has to bind nothing else of the mesh.
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
        m.indexCount = int(data.indices.size());

        // An attribute reads from the buffer bound when its pointer is set, so this switch must
        // come after the mesh attributes and before the instance ones.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // A mat4 attribute takes four locations, one per column: 3 to 6, at 0, 16, 32 and 48 bytes
        // into `model`.
        for (int c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(GLuint(3 + c));
            glVertexAttribPointer(GLuint(3 + c), 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  reinterpret_cast<void*>(offsetof(MeshInstance, model) + sizeof(Vec4) * std::size_t(c)));
            // Divisor 1 moves on once per instance instead of once per vertex.
            glVertexAttribDivisor(GLuint(3 + c), 1);
        }
        const std::size_t normals[3] = {offsetof(MeshInstance, normal0), offsetof(MeshInstance, normal1), offsetof(MeshInstance, normal2)};
        for (int c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(GLuint(7 + c));
            glVertexAttribPointer(GLuint(7 + c), 3, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(normals[c]));
            glVertexAttribDivisor(GLuint(7 + c), 1);
        }
        glEnableVertexAttribArray(10);
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(offsetof(MeshInstance, color)));
        glVertexAttribDivisor(10, 1);
    }
    // Unbound so that a later index buffer binding cannot change the last mesh's setup.
    glBindVertexArray(0);
    return true;
}

GlMeshPass::~GlMeshPass() {
    for (GpuMesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void GlMeshPass::Begin(const Mat4& viewProjection, Vec3 lightDirection, Color light, Color ambient) {
    // A zero direction would normalize to NaN, so it becomes straight down. The vector points the
    // way the light travels; the shaders negate it.
    const Vec3 d = glm::length(lightDirection) > 0 ? glm::normalize(lightDirection) : Vec3(0, -1, 0);
    // Both programs are set, since either may be picked by the draws that follow.
    for (Program* p : {&textured_, &plain_}) {
        p->program.Use();
        glUniformMatrix4fv(p->uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3f(p->uLightDirection, d.x, d.y, d.z);
        glUniform3f(p->uLight, light.r, light.g, light.b);
        glUniform3f(p->uAmbient, ambient.r, ambient.g, ambient.b);
    }
}

void GlMeshPass::Draw(PrimitiveMesh mesh, unsigned texture, bool textured, bool lit, const MeshInstance* instances,
                      int count) {
    if (count <= 0) return;
    // A value outside the array draws as a cube instead of reading past its end.
    if (std::size_t(mesh) >= meshes_.size()) mesh = PrimitiveMesh::Cube;
    const GpuMesh& m = meshes_[std::size_t(mesh)];
    // An untextured mesh that is not flat-faced still takes the textured program, for its
    // per-pixel light. `texture` is then sampled and multiplied into the colour even though
    // `textured` is false.
    const Program& p = textured || !FlatFaced(mesh) ? textured_ : plain_;
    p.program.Use();
    glUniform1i(p.uLit, lit ? 1 : 0);
    if (&p == &textured_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // The vertex arrays refer to this buffer by name, so new storage reaches them without setting
    // the pointers again.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Fresh storage each draw, so the driver never waits for the GPU to finish with the last one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::size_t(count) * sizeof(MeshInstance)), instances, GL_STREAM_DRAW);
    glBindVertexArray(m.vao);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
    // Counts calls, not instances: a batch of 500 cubes adds 1, and an empty batch adds nothing.
    ++drawCalls_;
}

}  // namespace Platform
