/*
 * Passes a component's calls on to its object, that object's world and the current routine
 * scheduler. `name`, `tag` and `CompareTag` need an attached object; `object`, `SetEnabled` and
 * `StartRoutine` accept none.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"

namespace Platform {

ObjectRef Component::object() const { return object_ ? object_->ref() : ObjectRef(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->MarkRestructured();
    // Under an inactive object the world is told false even when `enabled` is true. A template
    // only keeps the flag, which its copies take over.
    if (object_ && !object_->isTemplate())
        object_->world().SetComponentState(*this, enabled && object_->activeInHierarchy());
}

const std::string& Component::name() const { return object_->name(); }
Name Component::tag() const { return object_->tag(); }
bool Component::CompareTag(Name t) const { return object_->CompareTag(t); }

RoutineId Component::StartRoutine(Routine routine, Name name) {
    // A routine cannot run on an object that is not in play; it is dropped like a message to it.
    if (!object_ || !object_->activeInHierarchy()) return {};
    return RoutineScheduler::Current().Start(this, name, std::move(routine));
}

// True means the operation was found, not that a routine is running: on an inactive object its
// routine is dropped.
bool Component::StartRoutine(Name op, const Arg& arg) {
    const OpInfo* info = Class().FindOp(op);
    if (!info) return false;
    info->invoke(*this, *info, arg);
    return true;
}

void Component::StopRoutine(RoutineId id) { RoutineScheduler::Current().Stop(id); }
void Component::StopRoutine(Name name) { RoutineScheduler::Current().StopAll(this, name); }
void Component::StopAllRoutines() { RoutineScheduler::Current().StopAll(this); }

// One counter serves every `CastNumber<T>`, so no two types share a number.
std::uint32_t NewCastNumber() {
    static std::uint32_t next = 0;
    return next++;
}

}  // namespace Platform
