// Draws the built-in shapes, many at once: every run of objects with the same shape, texture
// and lighting goes to the GPU as one instanced draw (object matrix and colour per instance),
// lit by one directional light plus ambient light. Untextured flat-faced shapes (cube, plane,
// quad) take a cheaper program that lights each vertex and fills pixels with a plain colour.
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
    // `texture` is sampled only when `textured`; otherwise the shape shows its instances' colours.
    void Draw(PrimitiveMesh mesh, unsigned texture, bool textured, bool lit, const MeshInstance* instances, int count);
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    struct Program {
        GlProgram program;
        int uViewProjection = -1, uLightDirection = -1, uLight = -1, uAmbient = -1, uLit = -1;
    };
    Program textured_, plain_;
    std::array<GpuMesh, std::size_t(PrimitiveMesh::Count)> meshes_{};
    unsigned instanceBuffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Platform
