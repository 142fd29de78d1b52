#include "common/look_at.h"

namespace Vexmoor {

using namespace Platform;

void VexLookAt::Describe(ClassBuilder<VexLookAt>& b) {
    b.Field("thisTransform", &VexLookAt::thisTransform);
    b.Field("lookAtTag", &VexLookAt::lookAtTag);
    b.Field("lookAtObject", &VexLookAt::lookAtObject);
    b.Field("lookAtPosition", &VexLookAt::lookAtPosition);
    b.Field("alwaysLookAtTarget", &VexLookAt::alwaysLookAtTarget);
    b.Field("lookAwayFromTarget", &VexLookAt::lookAwayFromTarget);
}

void VexLookAt::Awake() {
    thisTransform = gameObject().ref();
    if (!lookAtObject && !lookAtTag.empty())
        if (GameObject* found = gameObject().world().FindWithTag(Name(lookAtTag))) lookAtObject = found;
    Turn();
}

void VexLookAt::Update() {
    if (alwaysLookAtTarget) Turn();
}

void VexLookAt::Turn() {
    GameObject& self = gameObject();
    self.LookAt(lookAtObject ? lookAtObject->position() : lookAtPosition);
    if (lookAwayFromTarget) self.Rotate(Vec3(0, 180, 0));
}

}  // namespace Vexmoor
