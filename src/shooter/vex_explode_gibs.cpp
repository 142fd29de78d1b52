/*
 * Pushes and spins each listed piece once, at Start; empty entries and pieces without a rigid body
 * are skipped.
 */
#include "shooter/vex_explode_gibs.h"

#include "platform/physics/rigidbody.h"

namespace Vexmoor {

using namespace Platform;

void VexExplodeGibs::Describe(ClassBuilder<VexExplodeGibs>& b) {
    b.Field("thisTransform", &VexExplodeGibs::thisTransform);
    b.Field("gibObjects", &VexExplodeGibs::gibObjects);
    b.Field("explosionCenter", &VexExplodeGibs::explosionCenter);
    b.Field("explosionPower", &VexExplodeGibs::explosionPower);
}

void VexExplodeGibs::Start() {
    thisTransform = gameObject().ref();
    // The offset is added unrotated, so turning the object does not turn the blast centre around
    // it.
    const Vec3 centre = gameObject().position() + explosionCenter;
    for (const ObjectRef& piece : gibObjects)
        if (piece)
            if (Rigidbody* body = piece->GetComponent<Rigidbody>()) {
                body->AddExplosionForce(explosionPower, centre, 100);
                body->AddTorque(Vec3(500, 500, 500));
            }
}

}  // namespace Vexmoor
