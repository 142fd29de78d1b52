// The built-in shapes a mesh renderer draws, as vertex and index lists in the object's own space:
//   Cube      1 × 1 × 1 around the origin
//   Sphere    diameter 1
//   Cylinder  radius 0.5, height 2 along y
//   Capsule   radius 0.5, height 2 along y (hemispherical ends)
//   Plane     10 × 10 in x and z, facing +y
//   Quad      1 × 1 in x and y, facing -z (towards a camera that looks along +z)
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class PrimitiveMesh { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Count };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
    Vec3 boundsMin{0}, boundsMax{0};
};

// The shape's data, built once and kept.
const MeshData& PrimitiveMeshData(PrimitiveMesh mesh);
// "Cube" -> PrimitiveMesh::Cube; false for an unknown name.
bool PrimitiveMeshFromName(std::string_view name, PrimitiveMesh& out);

}  // namespace Platform
