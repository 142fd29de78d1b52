/*
 * Builds the vertices, indices and bounds of the built-in shapes. The first call of
 * PrimitiveMeshData builds them all into one static table, and later calls only look them up. Flat
 * parts come from AddQuad and AddDisc, round ones from Revolve, which turns a profile of rings
 * around y. These helpers append to the mesh and offset their indices by the vertices already
 * there, so a shape can be put together from several parts. Triangles wind counter-clockwise seen
 * from the side their normals point to.
 */
#include "platform/render/primitive_mesh.h"

#include <array>
#include <cmath>

namespace Platform {
namespace {
constexpr float kPi = 3.14159265358979f;
// Round shapes are cut into this many slices around y and bands from pole to pole: smooth
// enough under simple lighting, and light on a software renderer drawing hundreds of them.
constexpr int kSegments = 16;
constexpr int kSphereBands = 10;

// The winding follows u cross v, so the caller must choose edges whose cross product points along
// `normal`. Each quad has four vertices of its own, which gives a cube 24 vertices and flat,
// unshared normals.
void AddQuad(MeshData& m, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal) {
    const auto base = std::uint32_t(m.vertices.size());
    m.vertices.push_back({origin, normal, {0, 0}});
    m.vertices.push_back({origin + u, normal, {1, 0}});
    m.vertices.push_back({origin + u + v, normal, {1, 1}});
    m.vertices.push_back({origin + v, normal, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Cube() {
    MeshData m;
    const float h = 0.5f;
    AddQuad(m, {-h, -h, h}, {2 * h, 0, 0}, {0, 2 * h, 0}, {0, 0, 1});    // +z
    AddQuad(m, {h, -h, -h}, {-2 * h, 0, 0}, {0, 2 * h, 0}, {0, 0, -1});  // -z
    AddQuad(m, {h, -h, h}, {0, 0, -2 * h}, {0, 2 * h, 0}, {1, 0, 0});    // +x
    AddQuad(m, {-h, -h, -h}, {0, 0, 2 * h}, {0, 2 * h, 0}, {-1, 0, 0});  // -x
    AddQuad(m, {-h, h, h}, {2 * h, 0, 0}, {0, 0, -2 * h}, {0, 1, 0});    // +y
    AddQuad(m, {-h, -h, -h}, {2 * h, 0, 0}, {0, 0, 2 * h}, {0, -1, 0});  // -y
    return m;
}

// A surface of revolution around y from a profile of (radius, height, normal-in-profile) rings.
struct Ring {
    float radius, y, nr, ny;
};
// Rings must run from bottom to top, or the triangles face inwards, and there must be at least
// two, since the texture coordinate divides by N - 1.
void Revolve(MeshData& m, const std::vector<Ring>& rings, int segments) {
    const auto base = std::uint32_t(m.vertices.size());
    const std::size_t N = rings.size();
    // The inclusive bound repeats the first column at the end, so u can reach 1 at the seam
    // instead of jumping back to 0: 16 segments give 17 vertices per ring.
    for (std::size_t r = 0; r < N; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * float(s) / float(segments);
            const float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({{rings[r].radius * c, rings[r].y, rings[r].radius * sn},
                                  {rings[r].nr * c, rings[r].ny, rings[r].nr * sn},
                                  {float(s) / float(segments), float(r) / float(N - 1)}});
        }
    const auto stride = std::uint32_t(segments + 1);
    for (std::uint32_t r = 0; r + 1 < N; ++r)
        for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
            // `b` lies one ring above `a`, in the same column; the two triangles fill the cell
            // between these columns and rings.
            const std::uint32_t a = base + r * stride + s, b = a + stride;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

// Latitudes are in radians, from -pi/2 at the bottom pole to pi/2 at the top. Both ends are
// included, so `steps` bands give steps + 1 rings.
std::vector<Ring> SphereRings(float radius, float centreY, float fromLat, float toLat, int steps) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        const float lat = fromLat + (toLat - fromLat) * float(i) / float(steps);
        rings.push_back({radius * std::cos(lat), centreY + radius * std::sin(lat), std::cos(lat), std::sin(lat)});
    }
    return rings;
}

MeshData Sphere() {
    MeshData m;
    Revolve(m, SphereRings(0.5f, 0, -kPi / 2, kPi / 2, kSphereBands), kSegments);
    return m;
}

void AddDisc(MeshData& m, float y, float radius, float ny, int segments) {
    const auto centre = std::uint32_t(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * float(s) / float(segments);
        m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                              {0, ny, 0},
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
        const std::uint32_t a = centre + 1 + s;
        // Seen from above, the rim runs clockwise as the angle grows from +x to +z, so the upward
        // disc swaps its two rim vertices and the downward one does not.
        if (ny > 0) m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

MeshData Cylinder() {
    MeshData m;
    // The side has radial normals and the caps bring their own rim vertices with vertical ones,
    // which keeps the edge sharp. The whole is 2 high and 1 wide.
    Revolve(m, {Ring{0.5f, -1, 1, 0}, Ring{0.5f, 1, 1, 0}}, kSegments);
    AddDisc(m, 1, 0.5f, 1, kSegments);
    AddDisc(m, -1, 0.5f, -1, kSegments);
    return m;
}

MeshData Capsule() {
    MeshData m;
    // Two half spheres centred at -0.5 and 0.5 leave two equator rings of equal radius, and
    // Revolve joins them into the straight wall. The total height is 2.
    std::vector<Ring> rings = SphereRings(0.5f, -0.5f, -kPi / 2, 0, kSphereBands / 2);
    const std::vector<Ring> top = SphereRings(0.5f, 0.5f, 0, kPi / 2, kSphereBands / 2);
    rings.insert(rings.end(), top.begin(), top.end());
    Revolve(m, rings, kSegments);
    return m;
}

MeshData Plane() {
    MeshData m;
    AddQuad(m, {-5, 0, -5}, {0, 0, 10}, {10, 0, 0}, {0, 1, 0});
    // Replaces AddQuad's coordinates, whose u would run along z here: x from -5 to 5 becomes u
    // from 0 to 1, and z becomes v likewise.
    for (MeshVertex& v : m.vertices) v.uv = {v.position.x / 10 + 0.5f, v.position.z / 10 + 0.5f};
    return m;
}

MeshData Quad() {
    MeshData m;
    AddQuad(m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    // Facing -z: wind the two triangles the other way round.
    for (std::size_t i = 0; i < m.indices.size(); i += 3) std::swap(m.indices[i + 1], m.indices[i + 2]);
    return m;
}

MeshData Build(PrimitiveMesh mesh) {
    MeshData m;
    switch (mesh) {
        case PrimitiveMesh::Cube: m = Cube(); break;
        case PrimitiveMesh::Sphere: m = Sphere(); break;
        case PrimitiveMesh::Cylinder: m = Cylinder(); break;
        case PrimitiveMesh::Capsule: m = Capsule(); break;
        case PrimitiveMesh::Plane: m = Plane(); break;
        case PrimitiveMesh::Quad:
        case PrimitiveMesh::Count: m = Quad(); break;
    }
    // Starting from a real vertex keeps the box tight; it needs a mesh with at least one vertex,
    // which each shape above provides.
    m.boundsMin = m.boundsMax = m.vertices.front().position;
    for (const MeshVertex& v : m.vertices) {
        m.boundsMin = glm::min(m.boundsMin, v.position);
        m.boundsMax = glm::max(m.boundsMax, v.position);
    }
    return m;
}
}  // namespace

const MeshData& PrimitiveMeshData(PrimitiveMesh mesh) {
    // The language runs this initialiser once, even with several threads calling, and the returned
    // references point into the table.
    static const std::array<MeshData, std::size_t(PrimitiveMesh::Count)> meshes = [] {
        std::array<MeshData, std::size_t(PrimitiveMesh::Count)> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = Build(PrimitiveMesh(i));
        return all;
    }();
    const auto i = std::size_t(mesh);
    // A value outside the table, such as Count, gets the cube.
    return meshes[i < meshes.size() ? i : std::size_t(PrimitiveMesh::Cube)];
}

// The match is exact, including case, and `out` is left untouched when no name fits. The index is
// cast straight to the enum, so the names must stay in its order.
bool PrimitiveMeshFromName(std::string_view name, PrimitiveMesh& out) {
    static constexpr std::array<std::string_view, std::size_t(PrimitiveMesh::Count)> names = {
        "Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) {
            out = PrimitiveMesh(i);
            return true;
        }
    return false;
}

}  // namespace Platform
