// A rigid body: moves its object (and the object's non-trigger colliders) by forces, gravity
// and collisions. After each physics step the body's position and rotation are written to its
// object; moving the object by hand between steps teleports the body. A kinematic body follows
// its object instead and pushes dynamic bodies out of its way.
//
// `velocity` and `angularVelocity` (radians per second) are read after each step; setting them
// changes the motion from the next step on. Forces added with ForceMode::Force or Acceleration
// act over the next physics step; Impulse and VelocityChange change the velocity at once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/physics_link.h"

namespace Platform {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
    POCKET_COMPONENT(Rigidbody)
public:
    float mass = 1;
    float drag = 0;            // slows the velocity by about this fraction per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    // A piece of debris meets colliders and other bodies but passes through other pieces of
    // debris: among a burst of flying pieces that is not seen, and it spares the simulation the
    // pieces' pairs. Set by the code that makes the piece (not a field reachable by name).
    bool isDebris = false;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `explosionPosition` with `explosionForce`, fading linearly to 0 at
    // `explosionRadius` from the body's centre (a radius of 0 reaches any distance). The centre
    // is taken `upwardsModifier` below `explosionPosition` for the direction, which lifts bodies.
    void AddExplosionForce(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    // True while the simulation has put the body to rest; any force or velocity wakes it.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(ClassBuilder<Rigidbody>& b) {
        b.Field("mass", &Rigidbody::mass);
        b.Field("drag", &Rigidbody::drag);
        b.Field("angularDrag", &Rigidbody::angularDrag);
        b.Field("useGravity", &Rigidbody::useGravity);
        b.Field("isKinematic", &Rigidbody::isKinematic);
        b.Field("velocity", &Rigidbody::velocity);
        b.Field("angularVelocity", &Rigidbody::angularVelocity);
    }

private:
    friend class BulletWorld;
    // What waits for the next step. Copies start with none of it.
    struct Pending {
        Vec3 force{0}, torque{0}, torqueImpulse{0}, angularAcceleration{0};
        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) { return *this; }
    };
    Pending pending_;
    PhysicsLink link_;
};

}  // namespace Platform
