// Draws one of the built-in shapes (see primitive_mesh.h) with its material, transformed by its
// object, lit by the scene's directional light.
#pragma once

#include "platform/render/primitive_mesh.h"
#include "platform/render/renderer.h"

namespace Platform {

class MeshRenderer : public Renderer {
    POCKET_COMPONENT(MeshRenderer)
public:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;

    static void Describe(ClassBuilder<MeshRenderer>& b) {
        b.Field("mesh", &MeshRenderer::mesh);
        DescribeRenderer(b);
    }
};

}  // namespace Platform
