// Template copying, and the walk over a hierarchy's references that it is built on.
//
// Design: a copy is made in two passes. The first walks the original depth first (an object,
// then its children in order) and makes for each object a new one with the original's name,
// tag, active flag, local placement and a clone of every component (copy-constructed through
// its class description), noting original slot index -> copy. The second walks the copy and, through
// each class's field description, points every reference into the original at its copy;
// references to anything outside the original stay as they were. The copy is switched on only
// afterwards (by the world), so Awake and OnEnable see a fully wired hierarchy.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"

namespace Platform {

class GameObject;
class RefVisitor;
class World;

// Shows `visitor` every object reference held in the fields of the components of `root` and of
// every object below it: components in order, then the children, depth first.
void VisitHierarchyRefs(GameObject& root, RefVisitor& visitor);

class TemplateCopier {
public:
    // Copies `original` with its children and components into `world`, under `parent` or as a
    // root, inactive until the caller switches it on. References inside the copied hierarchy
    // point at the copy; others stay.
    GameObject& Copy(World& world, const GameObject& original, GameObject* parent);

    // The copy made of the object at slot `index` by the copy under way, or nullptr.
    const ObjectRef* CopyOf(std::uint32_t index) const {
        return index < copyMark_.size() && copyMark_[index] == copyNumber_ ? &copyOf_[index] : nullptr;
    }

private:
    GameObject& CopyObject(World& world, const GameObject& original, GameObject* parent);

    // Original slot index -> copy, valid where the mark is the current copy's number: no clearing
    // and, once grown to the world's size, no allocation per copy.
    std::vector<ObjectRef> copyOf_;
    std::vector<std::uint32_t> copyMark_;
    std::uint32_t copyNumber_ = 0;
};

}  // namespace Platform
