/*
 * Draws the world in two stages from lists rebuilt each frame. Collecting turns visible opaque
 * shapes into instances with a sort key, and puts transparent shapes, sprites, texts and particles
 * in one list. Opaque runs are drawn first with depth writes on; the rest follows blended, far to
 * near within each sorting order, tested against that depth but not writing it. Shapes go through
 * the mesh pass and everything else through the triangle batch, so the batch is flushed where the
 * two meet. `found_`, `run_` and `text_` are scratch space, overwritten by the next use.
 */
#include "platform/backend/gl_world_pass.h"

#include "platform/backend/gl_api.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backend/gl_resources.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

// The pixel size 3D texts are rasterised at: large enough to stay sharp close to the camera.
constexpr float kWorldTextPixels = 48;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Packs what the instances of one draw must share into a number that DrawRun unpacks: texture in
// bits 0 to 31, lit in 32, textured in 33, mesh from 40. Mesh 2 with texture 7, textured and lit,
// gives 0x20300000007.
std::uint64_t MeshKey(PrimitiveMesh mesh, unsigned texture, bool textured, bool lit) {
    return (std::uint64_t(mesh) << 40) | (std::uint64_t(textured) << 33) | (std::uint64_t(lit) << 32) | std::uint64_t(texture);
}

// The sphere around each built-in shape in its own space: centre and radius.
struct ShapeBounds {
    Vec3 centre;
    float radius;
};
const ShapeBounds& BoundsOf(PrimitiveMesh mesh) {
    static const auto table = [] {
        std::array<ShapeBounds, std::size_t(PrimitiveMesh::Count)> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const MeshData& d = PrimitiveMeshData(PrimitiveMesh(i));
            // Half the box's diagonal reaches every corner: a cube from -0.5 to 0.5 gets about
            // 0.866.
            t[i] = {(d.boundsMin + d.boundsMax) * 0.5f, glm::length(d.boundsMax - d.boundsMin) * 0.5f};
        }
        return t;
    }();
    return table[std::size_t(mesh) < table.size() ? std::size_t(mesh) : 0];
}

Vec2 GlUv(Vec2 uv) { return {uv.x, 1 - uv.y}; }

float AlignFraction(TextAlignment a) {
    return a == TextAlignment::Left ? 0.0f : a == TextAlignment::Center ? 0.5f : 1.0f;
}

}  // namespace

CameraView::Frustum CameraView::FrustumOf(const Mat4& viewProjection) {
    // Each side of the clip volume (-w <= x, y, z <= w) as a plane in world space, scaled so that
    // its normal has length 1 and the plane's value is a distance.
    const glm::mat4 t = glm::transpose(viewProjection);
    // After the transpose t[0] to t[3] are the matrix's rows, so clip x is t[0] · p and w is t[3]
    // · p, and -w <= x becomes (t[3] + t[0]) · p >= 0. The normals thus point into the view.
    Frustum f{{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]}};
    for (Vec4& p : f.planes) {
        const float length = glm::length(Vec3(p));
        if (length > 0) p /= length;
    }
    return f;
}

bool CameraView::Sees(Vec3 centre, float radius) const {
    // Outside means wholly behind one plane: with radius 1, a centre 0.5 outside is kept and one
    // 1.5 outside is dropped. Near a corner of the view an unseen sphere can pass, but a visible
    // one is not dropped.
    for (const Vec4& p : frustum.planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void GlWorldPass::Draw(World& world, const CameraView& camera, GlResources& gl) {
    Vec3 lightDirection(-0.3f, -1.0f, 0.5f);  // from above, a little from the left and behind
    Color light{1, 1, 1, 1}, ambient{0.4f, 0.4f, 0.45f, 1};
    world.FindComponents(Light::StaticClass(), found_);
    for (Component* c : found_)
        if (c->isActiveAndEnabled()) {
            const auto& l = static_cast<const Light&>(*c);
            lightDirection = l.gameObject().forward();
            light = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
            ambient = l.ambient;
            break;
        }
    gl.meshes.Begin(camera.viewProjection, lightDirection, light, ambient);

    opaque_.clear();
    instances_.clear();
    transparent_.clear();
    // Meshes come before the batched kinds: both add to `transparent_`, and the order of adding
    // settles ties there.
    CollectMeshes(world, camera, gl);
    CollectBatched(world, camera);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // The camera's view mirrors the world's z, so outside faces appear wound clockwise.
    glFrontFace(GL_CW);
    DrawOpaque(gl);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent(camera, gl);
    glDepthMask(GL_TRUE);
}

void GlWorldPass::CollectMeshes(World& world, const CameraView& camera, GlResources& gl) {
    world.FindComponents(MeshRenderer::StaticClass(), found_);
    for (Component* c : found_) {
        if (!c->isActiveAndEnabled()) continue;
        auto& r = static_cast<MeshRenderer&>(*c);
        const Mat4 model = r.gameObject().localToWorld();
        const ShapeBounds& shape = BoundsOf(r.mesh);
        const Vec3 centre(model * Vec4(shape.centre, 1));
        // The longest axis scales the sphere, so a shape scaled by 1, 3 and 2 gets three times its
        // radius.
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
        const float radius = shape.radius * scale;
        if (!camera.Sees(centre, radius)) continue;
        const Material& m = r.drawMaterial();
        if (m.transparent) {
            const float depth = glm::dot(r.gameObject().position() - camera.position, camera.forward);
            transparent_.push_back({r.sortingOrder, depth, std::uint32_t(transparent_.size()), Kind::Mesh, c});
            continue;
        }
        const unsigned texture = gl.textures.Get(m.mainTexture);
        // Opaque shapes go nearest first, so the depth test turns away the pixels they hide before
        // they are shaded. A shape counts as far as its far side: large ground and water slabs, whose
        // middles lie among the things standing on them, go after those things.
        const float farSide = glm::dot(centre - camera.position, camera.forward) + radius;
        // The index is the slot the next line fills, so the two lines must keep this order.
        // Sorting then moves these small records, not the instances.
        opaque_.push_back({MeshKey(r.mesh, texture, m.mainTexture != nullptr, m.lit), farSide, std::uint32_t(instances_.size())});
        instances_.push_back(MakeMeshInstance(model, m.color));
    }
}

void GlWorldPass::CollectBatched(World& world, const CameraView& camera) {
    // Unlike the shapes, these are listed without a test against the view.
    auto add = [&](const ClassInfo& cls, Kind kind, auto orderOf) {
        world.FindComponents(cls, found_);
        for (Component* c : found_) {
            if (!c->isActiveAndEnabled()) continue;
            const float depth = glm::dot(c->gameObject().position() - camera.position, camera.forward);
            transparent_.push_back({orderOf(*c), depth, std::uint32_t(transparent_.size()), kind, c});
        }
    };
    add(SpriteRenderer::StaticClass(), Kind::Sprite, [](Component& c) { return static_cast<SpriteRenderer&>(c).sortingOrder; });
    // Texts and particles have order 0, so sprites with a negative order are drawn before them and
    // those with a positive one after.
    add(TextMesh::StaticClass(), Kind::Text, [](Component&) { return 0; });
    add(ParticleSystem::StaticClass(), Kind::Particles, [](Component&) { return 0; });
}

void GlWorldPass::DrawOpaque(GlResources& gl) {
    // Key first, so each key forms one run; nearest first holds only inside it. The index gives
    // equal entries a fixed order, which std::sort alone does not promise.
    std::sort(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.instance < b.instance;
    });
    for (std::size_t i = 0; i < opaque_.size();) {
        const std::uint64_t key = opaque_[i].key;
        run_.clear();
        // Keys A, A, B give two draws, of two instances and of one. The instances are copied side
        // by side because Draw takes a pointer and a count.
        for (; i < opaque_.size() && opaque_[i].key == key; ++i) run_.push_back(instances_[opaque_[i].instance]);
        DrawRun(key, gl);
    }
}

void GlWorldPass::DrawRun(std::uint64_t key, GlResources& gl) {
    gl.meshes.Draw(PrimitiveMesh(key >> 40), unsigned(key & 0xFFFFFFFFu), ((key >> 33) & 1) != 0, ((key >> 32) & 1) != 0,
                   run_.data(), int(run_.size()));
}

void GlWorldPass::DrawTransparent(const CameraView& camera, GlResources& gl) {
    // Ties keep the order things were found in; std::sort with that as the last key does not
    // allocate, as std::stable_sort would each frame.
    std::sort(transparent_.begin(), transparent_.end(), [](const Transparent& a, const Transparent& b) {
        // Lower order first, then farther first: entries of (order, depth) (0, 5), (0, 9) and (1,
        // 20) are drawn as (0, 9), (0, 5), (1, 20).
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    gl.batch.Begin(camera.viewProjection);
    for (std::size_t i = 0; i < transparent_.size();) {
        const Transparent& t = transparent_[i];
        if (t.kind != Kind::Mesh) {
            if (t.kind == Kind::Sprite) DrawSprite(*t.component, gl);
            else if (t.kind == Kind::Text) DrawText(*t.component, gl);
            else DrawParticles(*t.component, camera, gl);
            ++i;
            continue;
        }
        // Neighbours in the far-to-near order with the same shape, texture and lighting go
        // together in one instanced draw; the order among them is kept.
        gl.batch.Flush();
        // Culling is switched on only after the flush, since the waiting quads need it off.
        glEnable(GL_CULL_FACE);
        run_.clear();
        std::uint64_t key = 0;
        for (; i < transparent_.size() && transparent_[i].kind == Kind::Mesh; ++i) {
            auto& r = static_cast<MeshRenderer&>(*transparent_[i].component);
            const Material& m = r.drawMaterial();
            const std::uint64_t k = MeshKey(r.mesh, gl.textures.Get(m.mainTexture), m.mainTexture != nullptr, m.lit);
            // An empty run takes any key, so at least one entry is consumed and the outer loop
            // moves on. On a break `i` stays on the entry with the new key, and `key` still
            // describes the run.
            if (!run_.empty() && k != key) break;
            key = k;
            run_.push_back(MakeMeshInstance(r.gameObject().localToWorld(), m.color));
        }
        DrawRun(key, gl);
    }
    gl.batch.Flush();
}

void GlWorldPass::DrawSprite(Component& c, GlResources& gl) {
    auto& r = static_cast<SpriteRenderer&>(c);
    if (!r.sprite || !r.sprite->texture) return;
    const Sprite& s = *r.sprite;
    // Keeps sprites visible from behind or when mirrored by a negative scale. What counts is the
    // state when the batch is flushed, so texts and particles turn culling off too.
    glDisable(GL_CULL_FACE);
    gl.batch.SetTexture(gl.textures.Get(s.texture));
    const Vec2 size = s.worldSize();
    // A 2 × 1 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 1), which puts the pivot at the
    // object's origin.
    const Vec2 lo = -s.pivot * size, hi = lo + size;
    const Mat4 m = r.gameObject().localToWorld();
    const Vec3 corners[4] = {Vec3(m * Vec4(lo.x, lo.y, 0, 1)), Vec3(m * Vec4(hi.x, lo.y, 0, 1)),
                             Vec3(m * Vec4(hi.x, hi.y, 0, 1)), Vec3(m * Vec4(lo.x, hi.y, 0, 1))};
    Vec2 uvLo = s.uvMin(), uvHi = s.uvMax();
    // Flipping swaps texture coordinates, so the corners and their place around the pivot stay.
    if (r.flipX) std::swap(uvLo.x, uvHi.x);
    if (r.flipY) std::swap(uvLo.y, uvHi.y);
    const Vec2 uvs[4] = {GlUv(uvLo), GlUv({uvHi.x, uvLo.y}), GlUv(uvHi), GlUv({uvLo.x, uvHi.y})};
    gl.batch.AddQuad(corners, uvs, PackColor(Multiply(r.color, r.drawMaterial().color)));
}

void GlWorldPass::DrawText(Component& c, GlResources& gl) {
    auto& t = static_cast<TextMesh&>(c);
    if (!gl.hasFont || t.text.empty()) return;
    const int face = gl.atlas.FaceFor(kWorldTextPixels);
    TextLayoutParams params;
    params.alignX = AlignFraction(t.alignment);
    params.lineSpacing = t.lineSpacing;
    LayoutText(gl.atlas, face, t.text, params, text_);
    glDisable(GL_CULL_FACE);
    gl.batch.SetTexture(gl.atlas.texture());
    const float scale = t.lineHeight() / kWorldTextPixels;  // world units per pixel
    const Vec2 anchor = AnchorFraction(t.anchor);
    // With anchor (0.5, 0.5) a 100 × 40 block starts at (-50, 20).
    const Vec2 origin(-anchor.x * text_.size.x, (1 - anchor.y) * text_.size.y);  // block's top-left, pixels, y up
    const Mat4 m = t.gameObject().localToWorld();
    const std::uint32_t color = PackColor(t.color);
    for (const PlacedGlyph& g : text_.glyphs) {
        // Glyph offsets run down from the block's top, hence the minus for y. From (-50, 20) at
        // scale 0.01, a glyph at (10, 5) sized 8 × 12 spans x -0.4 to -0.32 and y 0.03 to 0.15.
        const float x0 = (origin.x + g.topLeft.x) * scale, x1 = x0 + g.size.x * scale;
        const float y1 = (origin.y - g.topLeft.y) * scale, y0 = y1 - g.size.y * scale;
        const Vec3 corners[4] = {Vec3(m * Vec4(x0, y0, 0, 1)), Vec3(m * Vec4(x1, y0, 0, 1)), Vec3(m * Vec4(x1, y1, 0, 1)),
                                 Vec3(m * Vec4(x0, y1, 0, 1))};
        const Vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
        gl.batch.AddQuad(corners, uvs, color);
    }
}

void GlWorldPass::DrawParticles(Component& c, const CameraView& camera, GlResources& gl) {
    auto& ps = static_cast<ParticleSystem&>(c);
    if (ps.particles().empty()) return;
    glDisable(GL_CULL_FACE);
    gl.batch.SetTexture(ps.material && ps.material->mainTexture ? gl.textures.Get(ps.material->mainTexture) : gl.textures.dot());
    const Color tint = ps.material ? ps.material->color : Color{};
    const bool local = ps.simulationSpace == ParticleSpace::Local;
    // In local space the matrix is applied to each particle's centre alone, not to the size of its
    // quad.
    const Mat4 m = local ? ps.gameObject().localToWorld() : Mat4(1);
    static const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : ps.particles()) {
        const Vec3 centre = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
        const float half = ps.ParticleSize(p) * 0.5f;
        // Built from the camera's own axes, each quad faces the camera: size 0.5 reaches 0.25 to
        // either side of the centre.
        const Vec3 r = camera.right * half, u = camera.up * half;
        const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        gl.batch.AddQuad(corners, uvs, PackColor(Multiply(ps.ParticleColor(p), tint)));
    }
}

}  // namespace Platform
