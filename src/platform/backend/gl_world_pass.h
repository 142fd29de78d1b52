// Draws the world as one camera sees it: shapes outside the camera's view are left out; opaque
// shapes first (grouped into instanced draws, nearest first within each), then everything
// see-through (transparent shapes, sprites, 3D texts, particles) from far to near within each
// sorting order, blended by alpha without writing depth.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/gl_mesh_pass.h"
#include "platform/backend/text_layout.h"
#include "platform/core/math.h"

namespace Platform {

class Component;
class World;
struct GlResources;

struct CameraView {
    // The six sides of what the camera sees, as world planes (normal inwards, length 1).
    struct Frustum {
        Vec4 planes[6];
    };
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
    Frustum frustum = FrustumOf(Mat4(1));

    static Frustum FrustumOf(const Mat4& viewProjection);
    // False when the sphere lies wholly outside the view.
    bool Sees(Vec3 centre, float radius) const;
};

class GlWorldPass {
public:
    void Draw(World& world, const CameraView& camera, GlResources& gl);

private:
    struct Opaque {
        std::uint64_t key;  // shape, texture, lighting: equal keys draw together
        float depth;        // of the shape's far side along the view
        std::uint32_t instance;
    };
    enum class Kind : std::uint8_t { Mesh, Sprite, Text, Particles };
    struct Transparent {
        int order;
        float depth;
        std::uint32_t sequence;
        Kind kind;
        Component* component;
    };
    void CollectMeshes(World& world, const CameraView& camera, GlResources& gl);
    void CollectBatched(World& world, const CameraView& camera);
    void DrawOpaque(GlResources& gl);
    // Draws the instances in `run_`, all of one key.
    void DrawRun(std::uint64_t key, GlResources& gl);
    void DrawTransparent(const CameraView& camera, GlResources& gl);
    void DrawSprite(Component& c, GlResources& gl);
    void DrawText(Component& c, GlResources& gl);
    void DrawParticles(Component& c, const CameraView& camera, GlResources& gl);

    std::vector<Component*> found_;
    std::vector<Opaque> opaque_;
    std::vector<MeshInstance> instances_;
    std::vector<MeshInstance> run_;
    std::vector<Transparent> transparent_;
    TextBlock text_;
};

}  // namespace Platform
