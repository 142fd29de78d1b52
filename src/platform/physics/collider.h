// Colliders: the shapes of an object in the physics world (a box, a sphere, a capsule), placed at
// `center` in the object's own axes and scaled with the object (parents included). A trigger
// collider reports the volumes it starts to touch (OnTriggerEnter on both objects' components)
// and does not push anything. A collider joins the world when it is enabled and leaves it when
// it is disabled or destroyed; its object's transform is copied in before each physics step.
// A collider on an object with a Rigidbody moves with that body; otherwise it stays where its
// object puts it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/physics_link.h"

namespace Platform {

class Rigidbody;

enum class ColliderKind { Box, Sphere, Capsule };

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};  // in the object's own axes, before its scale

    ColliderKind kind() const { return kind_; }
    // The enabled rigid body on the same object, if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ColliderKind kind) : kind_(kind) {}
    Collider(const Collider& other) = default;

    // Lists the fields every collider shares, first in each collider's description.
    template <class T>
    static void DescribeCollider(ClassBuilder<T>& b) {
        b.template Field<bool>("isTrigger", &T::isTrigger);
        b.template Field<Vec3>("center", &T::center);
    }

private:
    friend class BulletWorld;
    ColliderKind kind_;
    PhysicsLink link_;
};

// An axis-aligned box (in the object's axes) of `size`.
class BoxCollider : public Collider {
    POCKET_COMPONENT(BoxCollider)
public:
    Vec3 size{1};

    BoxCollider() : Collider(ColliderKind::Box) {}
    static void Describe(ClassBuilder<BoxCollider>& b) {
        DescribeCollider(b);
        b.Field("size", &BoxCollider::size);
    }
};

// A sphere of `radius`, scaled by the largest of the object's scale factors.
class SphereCollider : public Collider {
    POCKET_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    SphereCollider() : Collider(ColliderKind::Sphere) {}
    static void Describe(ClassBuilder<SphereCollider>& b) {
        DescribeCollider(b);
        b.Field("radius", &SphereCollider::radius);
    }
};

// A capsule of total `height` (end caps included) along `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
    POCKET_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    CapsuleCollider() : Collider(ColliderKind::Capsule) {}
    static void Describe(ClassBuilder<CapsuleCollider>& b) {
        DescribeCollider(b);
        b.Field("radius", &CapsuleCollider::radius);
        b.Field("height", &CapsuleCollider::height);
        b.Field("direction", &CapsuleCollider::direction);
    }
};

}  // namespace Platform
