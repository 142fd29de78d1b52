// The physics world on Bullet; private to the physics module (PhysicsSystem is its face).
// The module has three parts: this world (colliders, bodies, Bullet, the step), the trigger
// pairs (TriggerGrid, Overlap, TouchTracker: which pairs touch and which began to) and the
// contact delivery (contact_delivery.h: the enters reach the objects).
//
// Design. Trigger contacts are found by our own pass: a dense array of world volumes, one per
// collider (stand-alone ones kept from step to step in the order of standAlone_ and placed again
// only when their object moves or their shape changes; a body's colliders made afresh from the
// body each step), a uniform grid that finds the pairs whose bounds overlap (TriggerGrid), and an
// exact test of the two shapes (Overlap). Each step reads every stand-alone collider's object
// and component to notice changes: entries, objects and components come from the pool
// (ComponentPool) so that walk reads neighbouring memory. Bullet keeps the rigid bodies' motion and contacts
// and the ray casts: its tree holds every collider, but stand-alone ones are asleep there and
// only moved when Bullet needs them (solid ones in a step with bodies in the world, all of them
// for a ray cast); triggers sit in a collision group that only rays see. Without bodies a step does not run Bullet at all.
//
// Every collision object carries its game object (user pointer), its slot in our tables (user
// index), whether that slot is a collider or a body (user index 2) and a registration id (user
// index 3) that is never reused, so a collider that leaves and rejoins starts its contacts anew.
//
// A collider stands alone (a static collision object placed from its object's transform) unless
// it is a non-trigger collider on an object with an enabled Rigidbody; then it is a child of
// that body's compound shape (or, alone and centred, the body's shape itself). Trigger colliders
// always stand alone, with no contact response.
//
// A step: read the stand-alone colliders (shape changes, transforms); bring bodies up to date;
// run the trigger pass on where everything stands; if there are bodies, place moved solid
// stand-alone colliders in Bullet and let it step; write the dynamic bodies back. The touch tracker then
// finds the pairs that began touching in this step.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component_pool.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/slot_table.h"
#include "platform/core/std_compat.h"
#include "platform/physics/collider.h"
#include "platform/physics/overlap_volume.h"
#include "platform/physics/physics.h"
#include "platform/physics/touch_tracker.h"
#include "platform/physics/trigger_grid.h"

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // Advances the simulation by `dt` and finds the trigger pairs that began touching.
    void Step(float dt);
    // Delivers the enters found by the last Step.
    void DeliverEnters();

    void SyncTransforms();
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    bool IsSleeping(const Rigidbody& body) const;

    int colliderCount() const { return int(colliders_.size()); }
    int bodyCount() const { return int(bodies_.size()); }

private:
    enum SlotKind : int { kColliderSlot = 0, kBodySlot = 1 };

    // What a collider's shape was built from: compared each step to notice changes. Fields
    // compare by their bits, all at once: one branch instead of one per field (and a field that
    // is not a number equals itself, so it does not rebuild the shape every step).
    struct ShapeParams {
        ColliderKind kind = ColliderKind::Box;
        bool trigger = false;
        Vec3 center{0};
        Vec3 dims{0};  // box size; sphere (radius); capsule (radius, height, direction)
        Vec3 scale{1};
        bool operator==(const ShapeParams& o) const {
            return (int(kind == o.kind) & int(trigger == o.trigger) & int(SameBits(center, o.center)) &
                    int(SameBits(dims, o.dims)) & int(SameBits(scale, o.scale))) != 0;
        }
        static bool SameBits(Vec3 a, Vec3 b) {
            const auto bits = [](float f) { return StdCompat::bit_cast<std::uint32_t>(f); };
            return ((bits(a.x) ^ bits(b.x)) | (bits(a.y) ^ bits(b.y)) | (bits(a.z) ^ bits(b.z))) == 0;
        }
    };
    struct ColliderEntry {
        // Entries sit together in memory: each step walks them all.
        static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
        static void operator delete(void* block, std::size_t size) { ComponentPool::Free(block, size); }
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        std::uint32_t id = 0;
        std::int32_t body = -1;    // slot of the body whose compound holds it
        std::int32_t dense = -1;   // place in standAlone_ when it stands alone
        ShapeParams params;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> standAlone;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool bulletStale = false;  // moved since it was last placed in Bullet
        std::uint64_t poseRead = 0;  // the objects' pose clock when position and rotation were read
    };
    struct BodyEntry {
        Rigidbody* rb = nullptr;
        GameObject* object = nullptr;
        std::uint32_t id = 0;
        std::vector<std::int32_t> colliders;  // slots, in compound child order
        std::unique_ptr<btCompoundShape> compound;  // none when its one collider is its shape
        std::unique_ptr<btRigidBody> body;
        float mass = 0;
        bool kinematic = false;
        bool debris = false;
        bool useGravity = true;
        float drag = -1, angularDrag = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 velocity{0}, angularVelocity{0};  // as last written to the component
    };
    class PairFilter;
    // Triggers are in a group of their own that sees only rays, which cast in a group of theirs.
    static constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
    static constexpr int kRayGroup = 1 << 10;
    // Who touches, for each volume of the trigger pass.
    struct Owner {
        std::uint32_t id;
        GameObject* object;
    };

    static ShapeParams ReadParams(const Collider& c, Vec3 scale);
    static std::unique_ptr<btCollisionShape> MakeShape(const ShapeParams& p);
    static OverlapVolume MakeVolume(const ShapeParams& p, Vec3 position, Quat rotation);
    // Where the shape's centre lies for an object at `position`, turned by `rotation`.
    static Vec3 ShapeCenter(const ShapeParams& p, Vec3 position, Quat rotation);
    static float SphereRadius(const ShapeParams& p);
    // Whether the trigger pass's volumes at `a` and `b` overlap.
    bool VolumesOverlap(std::size_t a, std::size_t b) const;

    void Tag(btCollisionObject& o, GameObject* owner, std::int32_t slot, SlotKind kind, std::uint32_t id);
    void AddStandAlone(std::int32_t slot);
    void RemoveStandAlone(std::int32_t slot);
    void PlaceStandAlone(ColliderEntry& e, Vec3 position, Quat rotation);
    void BuildBody(std::int32_t slot);
    void DestroyBody(BodyEntry& b);
    void SyncColliders();
    // Places the stand-alone colliders moved since they were last placed in Bullet: the solid
    // ones, and with `triggersToo` the triggers (which only ray casts see there).
    void PlaceStaleInBullet(bool triggersToo);
    void FindTriggerTouches();
    void DropBodyVolumes();
    void PlaceVolume(std::size_t dense);
    void SyncBodiesIn(float dt);
    void SyncBodiesOut();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    // Entries stay allocated when their slot is freed, so a collider or body that joins again
    // reuses one; the bodies' live list is the dense walk of every step.
    SlotTable<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<ColliderEntry*> standAlone_;  // the stand-alone colliders, dense
    std::vector<std::int32_t> rejoin_;      // stand-alone colliders whose trigger flag flipped
    SlotTable<std::unique_ptr<BodyEntry>> bodies_;
    std::uint32_t nextId_ = 1;
    Vec3 gravity_{0, -9.81f, 0};

    // The trigger pass's arrays: the stand-alone colliders in standAlone_ order, kept from step to
    // step and placed again only when one moves or changes, then the bodies' colliders, made
    // afresh each step.
    // A sphere, the common mover, is kept as its centre and radius in `spheres_` alone (its entry in
    // `volumes_` is left as it is and never read); anything else has a radius below 0 there and its
    // shape in `volumes_`. A moving sphere then writes 16 bytes, not a whole volume.
    std::vector<OverlapVolume> volumes_;
    std::vector<Vec4> spheres_;
    std::vector<Bounds> bounds_;
    std::vector<unsigned char> triggers_;
    std::vector<Owner> owners_;
    TriggerGrid grid_;
    bool anyStaleSolid_ = false, anyStaleTrigger_ = false;

    TouchTracker tracker_;
    std::vector<TouchTracker::Enter> enters_;  // this step's new pairs, in key order
};

}  // namespace Platform
