/*
 * Turns an object towards a target object or point. Both classes forward to the same templates,
 * which rely on the two having fields of the same names: Awake finds the target and turns once,
 * and Update repeats the turn if asked.
 */
#include "common/look_at.h"

namespace {

using namespace Platform;

template <class LookAt>
void DescribeLookAt(ClassBuilder<LookAt>& b) {
    b.Field("thisTransform", &LookAt::thisTransform);
    b.Field("lookAtTag", &LookAt::lookAtTag);
    b.Field("lookAtObject", &LookAt::lookAtObject);
    b.Field("lookAtPosition", &LookAt::lookAtPosition);
    b.Field("alwaysLookAtTarget", &LookAt::alwaysLookAtTarget);
    b.Field("lookAwayFromTarget", &LookAt::lookAwayFromTarget);
}

template <class LookAt>
void Turn(LookAt& l) {
    GameObject& self = l.gameObject();
    // A target object takes precedence over the fixed point.
    self.LookAt(l.lookAtObject ? l.lookAtObject->position() : l.lookAtPosition);
    // Has to follow LookAt, which sets the facing afresh; the half turn is therefore applied once
    // per call and does not flip back on the next frame.
    if (l.lookAwayFromTarget) self.Rotate(Vec3(0, 180, 0));
}

template <class LookAt>
void FindTargetAndTurn(LookAt& l) {
    l.thisTransform = l.gameObject().ref();
    // The tag is searched only here, at creation, and only when no object was set.
    if (!l.lookAtObject && !l.lookAtTag.empty())
        if (GameObject* found = l.gameObject().world().FindWithTag(Name(l.lookAtTag))) l.lookAtObject = found;
    Turn(l);
}

}  // namespace

namespace Vexmoor {

void VexLookAt::Describe(Platform::ClassBuilder<VexLookAt>& b) { DescribeLookAt(b); }
void VexLookAt::Awake() { FindTargetAndTurn(*this); }
void VexLookAt::Update() {
    if (alwaysLookAtTarget) Turn(*this);
}

}  // namespace Vexmoor

namespace Pelbrook {

void PelLookAt::Describe(Platform::ClassBuilder<PelLookAt>& b) { DescribeLookAt(b); }
void PelLookAt::Awake() { FindTargetAndTurn(*this); }
void PelLookAt::Update() {
    if (alwaysLookAtTarget) Turn(*this);
}

}  // namespace Pelbrook
