// Draws the built-in shapes, many at once: every run of objects with the same shape, texture
// and lighting goes to the GPU as one instanced draw (object matrix and colour per instance),
// lit by one directional light plus ambient light.
#pragma once

#include <array>
#include <string>

#include "platform/backend/gl_program.h"
#include "platform/core/math.h"
#include "platform/render/primitive_mesh.h"

namespace Platform {

struct MeshInstance {
    Mat4 model;
    Vec3 normal0, normal1, normal2;  // columns of the inverse transpose of the model's 3×3 part
    Color color;
};

// The instance for an object matrix and a colour.
MeshInstance MakeMeshInstance(const Mat4& model, const Color& color);

class GlMeshPass {
public:
    bool Init(std::string& error);
    ~GlMeshPass();

    // The frame's camera and light; `lightDirection` is where the light shines towards.
    void Begin(const Mat4& viewProjection, Vec3 lightDirection, Color light, Color ambient);
    void Draw(PrimitiveMesh mesh, unsigned texture, bool lit, const MeshInstance* instances, int count);
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    GlProgram program_;
    int uViewProjection_ = -1, uLightDirection_ = -1, uLight_ = -1, uAmbient_ = -1, uLit_ = -1;
    std::array<GpuMesh, std::size_t(PrimitiveMesh::Count)> meshes_{};
    unsigned instanceBuffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Platform
