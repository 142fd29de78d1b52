#include "platform/physics/bullet_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_delivery.h"
#include "platform/physics/rigidbody.h"

namespace Platform {
namespace {

constexpr float kMinExtent = 1e-4f;
// Contact manifolds and pair algorithms Bullet keeps ready from the start. The games touch fewer
// than a hundred manifolds at once (the shooter's debris at its busiest); past the pool Bullet
// takes further entries from the heap, so a crowd still works and only memory grows with it.
// A pool of 16,384 was 17.6 MB of every run's start.
constexpr int kPoolSize = 512;
constexpr float kVelocityPrediction = 0.5f;  // times a collider's half size, along its motion

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

// Bullet damping is the fraction of velocity lost per second; drag is a rate.
float DampingFromDrag(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }

// A live slot of `table` whose entry is kept from its last user (or made), so reuse allocates
// nothing.
template <class Entry>
std::int32_t TakeSlot(SlotTable<std::unique_ptr<Entry>>& table) {
    const std::uint32_t slot = table.Acquire().index;
    if (!table[slot]) table[slot] = std::make_unique<Entry>();
    return std::int32_t(slot);
}

btDefaultCollisionConstructionInfo PoolInfo() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

}  // namespace

// Keeps pairs out of Bullet's broadphase that cannot push a body: pairs within one object and
// pairs of two static colliders. Triggers never pair there (their collision group sees only rays).
class BulletWorld::PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->getUserPointer() == b->getUserPointer()) return false;
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

BulletWorld::BulletWorld() {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>(PoolInfo());
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // Stretch each moving collider's tree volume ahead of its motion by a quarter of its size:
    // a collider then leaves its volume (which costs a tree update and a query) every few steps
    // instead of nearly every step, for a few more close pairs to test.
    broadphase_->setVelocityPrediction(kVelocityPrediction);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    filter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(gravity_));
    // Stand-alone colliders are placed (and their bounds updated) by us when they move, so each
    // step only updates the bodies' bounds.
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
    for (std::uint32_t i = 1; i < bodies_.capacity(); ++i)
        if (BodyEntry* b = bodies_[i].get(); b && b->body) DestroyBody(*b);
    for (ColliderEntry* e : standAlone_) world_->removeCollisionObject(e->standAlone.get());
}

BulletWorld::ShapeParams BulletWorld::ReadParams(const Collider& c, Vec3 scale) {
    ShapeParams p;
    p.kind = c.kind();
    p.trigger = c.isTrigger;
    p.center = c.center;
    p.scale = scale;
    switch (c.kind()) {
        case ColliderKind::Box: p.dims = static_cast<const BoxCollider&>(c).size; break;
        case ColliderKind::Sphere: p.dims = Vec3(static_cast<const SphereCollider&>(c).radius, 0, 0); break;
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            p.dims = Vec3(cap.radius, cap.height, float(cap.direction));
            break;
        }
    }
    return p;
}

inline Vec3 BulletWorld::ShapeCenter(const ShapeParams& p, Vec3 position, Quat rotation) {
    const Vec3 offset = p.center * p.scale;
    return offset == Vec3(0) ? position : position + rotation * offset;
}

inline float BulletWorld::SphereRadius(const ShapeParams& p) {
    const Vec3 s = glm::abs(p.scale);
    return std::max(std::fabs(p.dims.x) * std::max({s.x, s.y, s.z}), kMinExtent);
}

std::unique_ptr<btCollisionShape> BulletWorld::MakeShape(const ShapeParams& p) {
    const Vec3 s = glm::abs(p.scale);
    switch (p.kind) {
        case ColliderKind::Box: {
            const Vec3 half = glm::max(glm::abs(p.dims) * s * 0.5f, Vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderKind::Sphere: return std::make_unique<btSphereShape>(SphereRadius(p));
        case ColliderKind::Capsule: {
            const int axis = std::clamp(int(p.dims.z), 0, 2);
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            const float r = std::max(std::fabs(p.dims.x) * across, kMinExtent);
            const float cylinder = std::max(std::fabs(p.dims.y) * s[axis] - 2 * r, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

// The same shape as MakeShape builds, placed in the world for the trigger pass.
OverlapVolume BulletWorld::MakeVolume(const ShapeParams& p, Vec3 position, Quat rotation) {
    const Vec3 s = glm::abs(p.scale);
    const Vec3 center = ShapeCenter(p, position, rotation);
    switch (p.kind) {
        case ColliderKind::Box:
            return OverlapVolume::Box(center, rotation, glm::max(glm::abs(p.dims) * s * 0.5f, Vec3(kMinExtent)));
        case ColliderKind::Sphere:
            return OverlapVolume::Sphere(center, SphereRadius(p));
        case ColliderKind::Capsule: {
            const int axis = std::clamp(int(p.dims.z), 0, 2);
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            const float r = std::max(std::fabs(p.dims.x) * across, kMinExtent);
            const float cylinder = std::max(std::fabs(p.dims.y) * s[axis] - 2 * r, 0.0f);
            Vec3 half(0);
            half[axis] = cylinder * 0.5f;
            return OverlapVolume::Capsule(center, rotation * half, r);
        }
    }
    return OverlapVolume::Sphere(center, kMinExtent);
}

void BulletWorld::Tag(btCollisionObject& o, GameObject* owner, std::int32_t slot, SlotKind kind, std::uint32_t id) {
    o.setUserPointer(owner);
    o.setUserIndex(slot);
    o.setUserIndex2(kind);
    o.setUserIndex3(int(id));
}

// --- Colliders ---

void BulletWorld::Add(Collider& collider) {
    if (collider.link_.linked()) return;
    const std::int32_t slot = TakeSlot(colliders_);
    ColliderEntry& e = *colliders_[std::size_t(slot)];
    e.collider = &collider;
    e.object = &collider.gameObject();
    e.id = nextId_++;
    e.body = -1;
    collider.link_.slot = slot;

    Rigidbody* rb = collider.isTrigger ? nullptr : collider.attachedRigidbody();
    if (rb && rb->link_.linked()) {
        BuildBody(rb->link_.slot);
        return;
    }
    AddStandAlone(slot);
}

void BulletWorld::Remove(Collider& collider) {
    if (!collider.link_.linked()) return;
    const std::int32_t slot = collider.link_.slot;
    ColliderEntry& e = *colliders_[std::size_t(slot)];
    const std::int32_t body = e.body;
    if (e.standAlone) RemoveStandAlone(slot);
    e.collider = nullptr;
    e.object = nullptr;
    e.shape.reset();
    collider.link_.slot = -1;
    colliders_.Release(std::uint32_t(slot));
    if (body >= 0) {
        BodyEntry& b = *bodies_[std::size_t(body)];
        b.colliders.erase(std::find(b.colliders.begin(), b.colliders.end(), slot));
        e.body = -1;
        BuildBody(body);
    }
}

void BulletWorld::AddStandAlone(std::int32_t slot) {
    ColliderEntry& e = *colliders_[std::size_t(slot)];
    e.body = -1;
    const GameObject::WorldPose pose = e.object->worldPose();
    e.poseRead = GameObject::poseClock();
    e.position = pose.position;
    e.rotation = pose.rotation;
    e.params = ReadParams(*e.collider, pose.scale);
    e.shape = MakeShape(e.params);
    e.standAlone = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *e.standAlone;
    o.setCollisionShape(e.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.params.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    Tag(o, e.object, slot, kColliderSlot, e.id);
    o.setWorldTransform(ToBt(ShapeCenter(e.params, e.position, e.rotation), e.rotation));
    if (e.params.trigger)
        world_->addCollisionObject(&o, kTriggerGroup, kRayGroup);
    else
        world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Like Bullet's own static bodies: asleep, so that a step leaves its bounds alone.
    o.setActivationState(ISLAND_SLEEPING);
    DropBodyVolumes();
    e.dense = std::int32_t(standAlone_.size());
    standAlone_.push_back(&e);
    volumes_.emplace_back();
    spheres_.emplace_back();
    bounds_.emplace_back();
    triggers_.push_back(e.params.trigger);
    owners_.push_back({e.id, e.object});
    PlaceVolume(std::size_t(e.dense));
}

void BulletWorld::RemoveStandAlone(std::int32_t slot) {
    ColliderEntry& e = *colliders_[std::size_t(slot)];
    world_->removeCollisionObject(e.standAlone.get());
    e.standAlone.reset();
    DropBodyVolumes();
    // The last one takes the freed place, with its volume.
    const auto hole = std::size_t(e.dense);
    ColliderEntry* last = standAlone_.back();
    standAlone_[hole] = last;
    last->dense = e.dense;
    volumes_[hole] = volumes_.back();
    spheres_[hole] = spheres_.back();
    bounds_[hole] = bounds_.back();
    triggers_[hole] = triggers_.back();
    owners_[hole] = owners_.back();
    standAlone_.pop_back();
    volumes_.pop_back();
    spheres_.pop_back();
    bounds_.pop_back();
    triggers_.pop_back();
    owners_.pop_back();
    e.dense = -1;
}

// The pass's arrays end with the bodies' colliders of the last step; they are made afresh each
// step, so anything that changes the stand-alone part first cuts them off.
void BulletWorld::DropBodyVolumes() {
    volumes_.resize(standAlone_.size());
    spheres_.resize(standAlone_.size());
    bounds_.resize(standAlone_.size());
    triggers_.resize(standAlone_.size());
    owners_.resize(standAlone_.size());
}

void BulletWorld::PlaceStandAlone(ColliderEntry& e, Vec3 position, Quat rotation) {
    btTransform t = e.standAlone->getWorldTransform();
    t.setRotation(ToBt(rotation));
    t.setOrigin(ToBt(ShapeCenter(e.params, position, rotation)));
    e.standAlone->setWorldTransform(t);
    world_->updateSingleAabb(e.standAlone.get());
    e.position = position;
    e.rotation = rotation;
    e.bulletStale = false;
}

void BulletWorld::PlaceStaleInBullet(bool triggersToo) {
    if (!anyStaleSolid_ && !(triggersToo && anyStaleTrigger_)) return;
    for (ColliderEntry* e : standAlone_)
        if (e->bulletStale && (triggersToo || !e->params.trigger)) PlaceStandAlone(*e, e->position, e->rotation);
    anyStaleSolid_ = false;
    if (triggersToo) anyStaleTrigger_ = false;
}

void BulletWorld::PlaceVolume(std::size_t dense) {
    const ColliderEntry& e = *standAlone_[dense];
    if (e.params.kind == ColliderKind::Sphere) {
        // The most common mover: only a centre and a radius to write (what MakeVolume makes).
        const Vec3 center = ShapeCenter(e.params, e.position, e.rotation);
        const float radius = SphereRadius(e.params);
        spheres_[dense] = Vec4(center, radius);
        bounds_[dense] = {center - Vec3(radius), center + Vec3(radius)};
        return;
    }
    volumes_[dense] = MakeVolume(e.params, e.position, e.rotation);
    spheres_[dense] = Vec4(0, 0, 0, -1);
    bounds_[dense] = volumes_[dense].bounds();
}

bool BulletWorld::VolumesOverlap(std::size_t a, std::size_t b) const {
    const Vec4 sa = spheres_[a], sb = spheres_[b];
    if (sa.w >= 0 && sb.w >= 0) {
        // As Overlap does for two spheres.
        const Vec3 d = Vec3(sa) - Vec3(sb);
        const float reach = sa.w + sb.w;
        return glm::dot(d, d) < reach * reach;
    }
    return Overlap(sa.w >= 0 ? OverlapVolume::Sphere(Vec3(sa), sa.w) : volumes_[a],
                   sb.w >= 0 ? OverlapVolume::Sphere(Vec3(sb), sb.w) : volumes_[b]);
}

void BulletWorld::FindTriggerTouches() {
    // The stand-alone colliders' volumes are up to date (SyncColliders); the bodies' follow.
    DropBodyVolumes();
    // A body's colliders move with it; a touch is the body's, as one object.
    for (std::uint32_t slot : bodies_.live()) {
        const BodyEntry& b = *bodies_[std::size_t(slot)];
        for (std::int32_t cs : b.colliders) {
            volumes_.push_back(MakeVolume(colliders_[std::size_t(cs)]->params, b.position, b.rotation));
            const OverlapVolume& v = volumes_.back();
            spheres_.push_back(v.kind == VolumeKind::Sphere ? Vec4(v.center, v.radius) : Vec4(0, 0, 0, -1));
            bounds_.push_back(v.bounds());
            triggers_.push_back(0);
            owners_.push_back({b.id, b.object});
        }
    }
    const std::span<const TriggerGrid::Pair> candidates = grid_.FindPairs(bounds_, triggers_);
    // The pairs come in cell order, their volumes from anywhere in the arrays: those of a pair a
    // few ahead are asked for while this one is tested.
    constexpr std::size_t kPairAhead = 8;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (k + kPairAhead < candidates.size()) {
            const TriggerGrid::Pair& ahead = candidates[k + kPairAhead];
            __builtin_prefetch(&spheres_[ahead.first]);
            __builtin_prefetch(&spheres_[ahead.second]);
            __builtin_prefetch(&owners_[ahead.first]);
            __builtin_prefetch(&owners_[ahead.second]);
        }
        const TriggerGrid::Pair& p = candidates[k];
        const Owner& a = owners_[p.first];
        const Owner& b = owners_[p.second];
        // Recorded without a branch on the answer, which goes either way at random.
        tracker_.TouchIf((a.object != b.object) & VolumesOverlap(p.first, p.second), a.id, a.object, b.id, b.object);
    }
}

void BulletWorld::SyncColliders() {
    // The walk is bound by memory (each collider's object and component are read), so entries
    // and then their objects are asked for a few colliders ahead of the one at hand.
    constexpr std::size_t kEntryAhead = 16, kObjectAhead = 8;
    const std::size_t count = standAlone_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kEntryAhead < count) __builtin_prefetch(standAlone_[i + kEntryAhead]);
        if (i + kObjectAhead < count) {
            const ColliderEntry* ahead = standAlone_[i + kObjectAhead];
            ahead->object->PrefetchTransform();
            __builtin_prefetch(ahead->collider);
        }
        ColliderEntry& e = *standAlone_[i];
        // An object whose placement (its own and its parents') has not changed since it was
        // last read keeps it: no walk up the parents' transforms for still colliders.
        const bool still = e.object->poseStamp() <= e.poseRead;
        const GameObject::WorldPose pose =
            still ? GameObject::WorldPose{e.position, e.rotation, e.params.scale} : e.object->worldPose();
        e.poseRead = GameObject::poseClock();
        const ShapeParams params = ReadParams(*e.collider, pose.scale);
        if (!(params == e.params)) {
            if (params.trigger != e.params.trigger) {
                rejoin_.push_back(e.collider->link_.slot);  // the pair filter and the contact response depend on it
                continue;
            }
            e.params = params;
            auto shape = MakeShape(params);
            e.standAlone->setCollisionShape(shape.get());
            e.shape = std::move(shape);
            // Pairs hold algorithms made for the old shape.
            world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                e.standAlone->getBroadphaseHandle(), dispatcher_.get());
            e.standAlone->setWorldTransform(
                ToBt(ShapeCenter(params, pose.position, pose.rotation), pose.rotation));
            world_->updateSingleAabb(e.standAlone.get());
            e.position = pose.position;
            e.rotation = pose.rotation;
            PlaceVolume(i);
            continue;
        }
        if (pose.position != e.position || pose.rotation != e.rotation) {
            e.position = pose.position;
            e.rotation = pose.rotation;
            e.bulletStale = true;
            (e.params.trigger ? anyStaleTrigger_ : anyStaleSolid_) = true;
            PlaceVolume(i);
        }
    }
    for (std::int32_t slot : rejoin_) {
        RemoveStandAlone(slot);
        ColliderEntry& e = *colliders_[std::size_t(slot)];
        Rigidbody* rb = e.collider->isTrigger ? nullptr : e.collider->attachedRigidbody();
        if (rb && rb->link_.linked())
            BuildBody(rb->link_.slot);
        else
            AddStandAlone(slot);
    }
    rejoin_.clear();
}

// --- Bodies ---

void BulletWorld::Add(Rigidbody& rb) {
    if (rb.link_.linked()) return;
    const std::int32_t slot = TakeSlot(bodies_);
    BodyEntry& b = *bodies_[std::size_t(slot)];
    b.rb = &rb;
    b.object = &rb.gameObject();
    b.id = nextId_++;
    b.colliders.clear();
    rb.link_.slot = slot;
    BuildBody(slot);
}

void BulletWorld::Remove(Rigidbody& rb) {
    if (!rb.link_.linked()) return;
    const std::int32_t slot = rb.link_.slot;
    BodyEntry& b = *bodies_[std::size_t(slot)];
    DestroyBody(b);
    std::vector<std::int32_t> freed;
    freed.swap(b.colliders);
    for (std::int32_t c : freed) AddStandAlone(c);
    b.rb = nullptr;
    b.object = nullptr;
    rb.link_.slot = -1;
    bodies_.Release(std::uint32_t(slot));
}

void BulletWorld::DestroyBody(BodyEntry& b) {
    if (b.body) world_->removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
}

// (Re)builds a body's compound shape and Bullet body from its component and colliders, keeping
// its motion. Used when it joins, when its colliders change and when its mass or kind changes.
void BulletWorld::BuildBody(std::int32_t slot) {
    BodyEntry& b = *bodies_[std::size_t(slot)];
    Rigidbody& rb = *b.rb;
    btVector3 linear(ToBt(rb.velocity)), angular(ToBt(rb.angularVelocity));
    DestroyBody(b);

    const Vec3 scale = b.object->lossyScale();
    // Gather the object's colliders afresh: non-trigger ones join the compound, triggers (also
    // those that just became triggers) stand alone.
    for (std::int32_t cs : b.colliders) colliders_[std::size_t(cs)]->body = -1;
    b.colliders.clear();
    for (const auto& c : b.object->components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (!collider || !collider->link_.linked()) continue;
        const std::int32_t cs = collider->link_.slot;
        ColliderEntry& e = *colliders_[std::size_t(cs)];
        if (collider->isTrigger) {
            if (!e.standAlone) AddStandAlone(cs);
            continue;
        }
        if (e.standAlone) RemoveStandAlone(cs);
        e.body = slot;
        b.colliders.push_back(cs);
    }
    for (std::int32_t cs : b.colliders) {
        ColliderEntry& e = *colliders_[std::size_t(cs)];
        e.params = ReadParams(*e.collider, scale);
        e.shape = MakeShape(e.params);
    }
    // One collider at the body's own centre (debris, a ball) is the body's shape itself: Bullet
    // then pairs the shapes directly instead of through a compound of one child.
    btCollisionShape* shape = nullptr;
    if (b.colliders.size() == 1 && colliders_[std::size_t(b.colliders[0])]->params.center * scale == Vec3(0)) {
        shape = colliders_[std::size_t(b.colliders[0])]->shape.get();
    } else {
        b.compound = std::make_unique<btCompoundShape>(false, int(b.colliders.size()));
        for (std::int32_t cs : b.colliders) {
            const ColliderEntry& e = *colliders_[std::size_t(cs)];
            b.compound->addChildShape(ToBt(e.params.center * scale, Quat(1, 0, 0, 0)), e.shape.get());
        }
        shape = b.compound.get();
    }

    b.kinematic = rb.isKinematic;
    b.mass = b.kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        if (b.colliders.empty())
            inertia.setValue(0.1f * b.mass, 0.1f * b.mass, 0.1f * b.mass);  // a ball of radius 0.5
        else
            shape->calculateLocalInertia(b.mass, inertia);
    }
    b.position = b.object->position();
    b.rotation = b.object->rotation();
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, shape, inertia);
    info.m_startWorldTransform = ToBt(b.position, b.rotation);
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    Tag(body, b.object, slot, kBodySlot, b.id);
    if (b.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // A box, ball or other shape that turns the same about every axis feels no gyroscopic torque:
    // Bullet's term for it is zero, worked out at a cost each step.
    if (inertia.x() == inertia.y() && inertia.y() == inertia.z())
        body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    b.debris = rb.isDebris;
    if (b.debris)
        world_->addRigidBody(&body, btBroadphaseProxy::DebrisFilter, btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::DebrisFilter);
    else
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.useGravity = rb.useGravity;
    if (!b.useGravity) {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    body.setDamping(DampingFromDrag(b.drag), DampingFromDrag(b.angularDrag));
    if (!b.kinematic) {
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
    b.velocity = rb.velocity;
    b.angularVelocity = rb.angularVelocity;
}

void BulletWorld::SyncBodiesIn(float dt) {
    for (std::uint32_t slot : bodies_.live()) {
        BodyEntry& b = *bodies_[std::size_t(slot)];
        Rigidbody& rb = *b.rb;
        bool rebuild = rb.isKinematic != b.kinematic || rb.isDebris != b.debris ||
                       (!b.kinematic && std::max(rb.mass, 1e-4f) != b.mass);
        if (!rebuild) {
            const Vec3 scale = b.object->lossyScale();
            for (std::int32_t cs : b.colliders) {
                const ColliderEntry& e = *colliders_[std::size_t(cs)];
                if (!(ReadParams(*e.collider, scale) == e.params)) {
                    rebuild = true;
                    break;
                }
            }
        }
        if (rebuild) BuildBody(slot);
        btRigidBody& body = *b.body;

        if (rb.useGravity != b.useGravity) {
            b.useGravity = rb.useGravity;
            if (b.useGravity) {
                body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
                body.setGravity(ToBt(gravity_));
            } else {
                body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
                body.setGravity(btVector3(0, 0, 0));
            }
            body.activate(true);
        }
        if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
            b.drag = rb.drag;
            b.angularDrag = rb.angularDrag;
            body.setDamping(DampingFromDrag(b.drag), DampingFromDrag(b.angularDrag));
        }

        const Vec3 position = b.object->position();
        const Quat rotation = b.object->rotation();
        if (position != b.position || rotation != b.rotation) {
            b.position = position;
            b.rotation = rotation;
            const btTransform t = ToBt(position, rotation);
            body.setWorldTransform(t);
            // A kinematic body's velocity comes from the move; a dynamic one is teleported.
            if (!b.kinematic) body.setInterpolationWorldTransform(t);
            body.activate(true);
            world_->updateSingleAabb(&body);
        }

        Rigidbody::Pending& p = rb.pending_;
        if (b.kinematic) {
            p = Rigidbody::Pending();
            continue;
        }
        if (rb.velocity != b.velocity) {
            body.setLinearVelocity(ToBt(rb.velocity));
            body.activate(true);
        }
        if (rb.angularVelocity + p.angularAcceleration * dt != b.angularVelocity) {
            body.setAngularVelocity(ToBt(rb.angularVelocity + p.angularAcceleration * dt));
            body.activate(true);
        }
        if (p.force != Vec3(0) || p.torque != Vec3(0) || p.torqueImpulse != Vec3(0)) {
            body.applyCentralForce(ToBt(p.force));
            body.applyTorque(ToBt(p.torque));
            body.applyTorqueImpulse(ToBt(p.torqueImpulse));
            body.activate(true);
        }
        p = Rigidbody::Pending();
    }
}

void BulletWorld::SyncBodiesOut() {
    for (std::uint32_t slot : bodies_.live()) {
        BodyEntry& b = *bodies_[std::size_t(slot)];
        if (b.kinematic) continue;
        const btRigidBody& body = *b.body;
        const btTransform& t = body.getWorldTransform();
        b.object->SetPosition(FromBt(t.getOrigin()));
        b.object->SetRotation(glm::normalize(FromBt(t.getRotation())));
        // Read back what the object holds, so that only a move by hand counts as a teleport.
        b.position = b.object->position();
        b.rotation = b.object->rotation();
        b.rb->velocity = b.velocity = FromBt(body.getLinearVelocity());
        b.rb->angularVelocity = b.angularVelocity = FromBt(body.getAngularVelocity());
    }
}

bool BulletWorld::IsSleeping(const Rigidbody& rb) const {
    if (!rb.link_.linked()) return false;
    const BodyEntry& b = *bodies_[std::size_t(rb.link_.slot)];
    return b.body && b.body->getActivationState() == ISLAND_SLEEPING;
}

void BulletWorld::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));  // bodies without gravity keep their zero
    for (std::uint32_t slot : bodies_.live()) bodies_[std::size_t(slot)]->body->activate(true);
}

// --- Stepping ---

void BulletWorld::SyncTransforms() {
    SyncColliders();
    PlaceStaleInBullet(true);
    for (std::uint32_t slot : bodies_.live()) {
        BodyEntry& b = *bodies_[std::size_t(slot)];
        const Vec3 position = b.object->position();
        const Quat rotation = b.object->rotation();
        if (position == b.position && rotation == b.rotation) continue;
        b.position = position;
        b.rotation = rotation;
        b.body->setWorldTransform(ToBt(position, rotation));
        if (!b.kinematic) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        b.body->activate(true);
    }
    world_->updateAabbs();
}

void BulletWorld::Step(float dt) {
    SyncColliders();
    SyncBodiesIn(dt);
    enters_.clear();
    // Every object where it stands at the start of the step, as the simulation sees it.
    FindTriggerTouches();
    // Without bodies Bullet has nothing to do.
    if (!bodies_.empty()) {
        // Bodies meet only solid colliders there; triggers are placed for the next ray cast.
        PlaceStaleInBullet(false);
        world_->stepSimulation(dt, 0);
    }
    SyncBodiesOut();
    tracker_.EndStep(enters_);
}

void BulletWorld::DeliverEnters() {
    DeliverTriggerEnters(enters_);
    enters_.clear();
}

// --- Queries ---

namespace {
// The closest hit, remembering which child of a compound shape it was.
struct ClosestHit final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int child = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};
}  // namespace

bool BulletWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    SyncTransforms();
    if (!(maxDistance > 0)) return false;
    if (!std::isfinite(maxDistance)) {
        // Long enough to leave the world's bounds, short enough to keep the cast precise.
        btVector3 lo, hi;
        broadphase_->getBroadphaseAabb(lo, hi);
        const Vec3 far = glm::max(glm::abs(FromBt(lo) - ray.origin), glm::abs(FromBt(hi) - ray.origin));
        maxDistance = glm::length(far) + 1;
    }
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * maxDistance);
    ClosestHit result(from, to);
    result.m_collisionFilterGroup = kRayGroup;
    world_->rayTest(from, to, result);
    if (!result.hasHit()) return false;
    const btCollisionObject& o = *result.m_collisionObject;
    Collider* collider = nullptr;
    if (o.getUserIndex2() == kColliderSlot) {
        collider = colliders_[std::size_t(o.getUserIndex())]->collider;
    } else {
        const BodyEntry& b = *bodies_[std::size_t(o.getUserIndex())];
        if (!b.compound && b.colliders.size() == 1)
            collider = colliders_[std::size_t(b.colliders[0])]->collider;
        else if (result.child >= 0 && std::size_t(result.child) < b.colliders.size())
            collider = colliders_[std::size_t(b.colliders[std::size_t(result.child)])]->collider;
    }
    hit.gameObject = static_cast<GameObject*>(o.getUserPointer());
    hit.collider = collider;
    hit.point = FromBt(result.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(result.m_hitNormalWorld));
    hit.distance = glm::dot(hit.point - ray.origin, ray.direction);
    return true;
}

}  // namespace Platform
