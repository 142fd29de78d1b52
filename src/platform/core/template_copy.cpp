/*
 * Builds a copy of an object tree, then rewires it. CopyObject makes the new objects and records
 * each one under its original's slot; RemapVisitor then reads those records through CopyOf. The
 * rewiring waits for the whole tree, because a field may refer to an object that is copied later
 * than its holder.
 */
#include "platform/core/template_copy.h"

#include <algorithm>

#include "platform/core/class_info.h"
#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Platform {
namespace {

class RemapVisitor final : public RefVisitor {
public:
    explicit RemapVisitor(const TemplateCopier& copier) : copier_(copier) {}
    using RefVisitor::Visit;
    void Visit(ObjectRef& ref) override {
        // CopyOf matches by slot index alone, so a stale reference has to stop here: its slot may
        // since have gone to an object of the original, and the reference would come back to life.
        if (!ref.Get()) return;
        if (const ObjectRef* copy = copier_.CopyOf(ref.index())) ref = *copy;
    }

private:
    const TemplateCopier& copier_;
};

}  // namespace

void VisitHierarchyRefs(GameObject& root, RefVisitor& visitor) {
    for (const auto& c : root.components())
        for (const FieldInfo& f : c->Class().fields())
            if (f.visitRefs) f.visitRefs(*c, f, visitor);
    for (const ObjectRef& r : root.children())
        if (GameObject* child = r.Get()) VisitHierarchyRefs(*child, visitor);
}

GameObject& TemplateCopier::Copy(World& world, const GameObject& original, GameObject* parent) {
    if (++copyNumber_ == 0) {  // the numbers wrapped: old marks could match again
        std::fill(copyMark_.begin(), copyMark_.end(), 0u);
        copyNumber_ = 1;
    }
    GameObject& copy = CopyObject(world, original, parent);
    RemapVisitor remap(*this);
    VisitHierarchyRefs(copy, remap);
    return copy;
}

GameObject& TemplateCopier::CopyObject(World& world, const GameObject& original, GameObject* parent) {
    GameObject& copy = world.NewObject(original.name_);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = false;  // switched on once the whole copy is wired
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    copy.MarkMoved();
    if (parent) {
        copy.parent_ = parent->ref();
        parent->children_.push_back(copy.ref());
        parent->MarkRestructured();
    }
    world.IndexTag(copy);
    // Both arrays are indexed by slot: slot 9 grows them to 10 entries. New marks are 0, which
    // never matches, as copyNumber_ is at least 1 by now.
    if (original.index_ >= copyMark_.size()) {
        copyMark_.resize(original.index_ + 1, 0);
        copyOf_.resize(original.index_ + 1);
    }
    copyMark_[original.index_] = copyNumber_;
    copyOf_[original.index_] = copy.ref();
    copy.components_.reserve(original.components_.size());
    copy.children_.reserve(original.children_.size());
    for (const auto& c : original.components_) {
        Component* clone = c->Class().clone(*c);
        clone->object_ = &copy;
        clone->slot_ = std::uint32_t(copy.components_.size());
        copy.components_.emplace_back(clone);
        // Lists the clone for hooks and class searches without waking it; Instantiate does that
        // through RefreshActive.
        world.Register(*clone);
    }
    for (const ObjectRef& childRef : original.children_)
        if (const GameObject* child = childRef.Get()) CopyObject(world, *child, &copy);
    return copy;
}

}  // namespace Platform
