// Scene objects: a name, a tag, an active flag, a transform (local position, rotation and scale
// under an optional parent; children found by path such as "Base/Texts/TextScore") and an ordered
// list of components. Objects are created, copied and destroyed through the World; a template is
// an object hierarchy held outside the running scene (never updated, never found) that
// Instantiate copies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/component.h"
#include "platform/core/component_pool.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/name.h"

namespace Platform {

class World;

enum class SendMode { RequireReceiver, DontRequireReceiver };

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();
    // Objects are kept together in memory like components (see ComponentPool), so walks over
    // many objects' transforms (physics, animation) read neighbouring lines, not scattered pages.
    static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { ComponentPool::Free(block, size); }

    World& world() const { return *world_; }
    ObjectRef ref() const { return ObjectRef::FromId(index_, generation_); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Name tag() const { return tag_; }
    void SetTag(Name tag);
    bool CompareTag(Name tag) const { return tag_ == tag; }

    // Activation. Deactivating an object disables its components and those of its children and
    // cuts off their routines; activating it again runs their OnEnable (and Awake the first time).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isTemplate() const { return template_; }
    bool persistent() const { return persistent_; }
    bool destroyed() const { return destroyPending_; }  // marked; freed at the end of the frame

    // Transform, local to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkMoved();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        MarkMoved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkMoved();
    }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Euler(deg)); }

    // Transform in world space. An object without a parent (most movers) reads and writes its
    // own fields here, inline; under a parent the parent's transform takes part.
    Vec3 position() const { return parent_.generation() ? PositionUnderParent() : localPosition_; }
    void SetPosition(Vec3 p) {
        if (parent_.generation())
            SetPositionUnderParent(p);
        else
            localPosition_ = p;
        MarkMoved();
    }
    Quat rotation() const { return parent_.generation() ? RotationUnderParent() : localRotation_; }
    void SetRotation(Quat q) {
        if (parent_.generation())
            SetRotationUnderParent(q);
        else
            localRotation_ = q;
        MarkMoved();
    }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Euler(deg)); }
    Vec3 lossyScale() const { return parent_.generation() ? LossyScaleUnderParent() : localScale_; }
    // The three above at once; an object without a parent answers without a lookup.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    WorldPose worldPose() const { return {position(), rotation(), lossyScale()}; }
    // When the world placement last changed, as a count of the changes to any object's
    // transform (or parent) so far: compare with poseClock() as read when the placement was.
    std::uint64_t poseStamp() const {
        std::uint64_t stamp = poseStamp_;
        for (const GameObject* p = parent(); p; p = p->parent())
            stamp = std::max(stamp, p->poseStamp_);
        return stamp;
    }
    static std::uint64_t poseClock() { return poseClock_; }
    // When the structure of the hierarchy below the object (itself included) last changed:
    // children added, removed or moved, objects switched on or off, components added or
    // switched. A cache of a walk over the hierarchy (the interface layout) is good while the
    // stamp is at most the value SealStructure returned when the cache was made.
    std::uint64_t structureStamp() const { return structureStamp_; }
    // Ends the current period of structure changes: later changes stamp above the value returned.
    static std::uint64_t SealStructure() { return structureClock_++; }
    // Asks the memory for the transform ahead of a walk over many objects that will read it.
    // The transform, stamp and parent may straddle two lines: both are asked for.
    void PrefetchTransform() const {
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(&parent_);
    }
    // The same for what delivering an event to its components reads.
    void PrefetchForDelivery() const {
        __builtin_prefetch(&activeInHierarchy_);
        __builtin_prefetch(&components_);
    }
    Vec3 forward() const { return Forward(rotation()); }
    Vec3 right() const { return Right(rotation()); }
    Vec3 up() const { return Up(rotation()); }
    Mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    // Moves by `delta` in the object's own axes (or world axes).
    void Translate(Vec3 delta, bool worldSpace = false);
    // Turns by Euler angles in degrees about the object's own axes.
    void Rotate(Vec3 eulerDeg);
    // Turns the object's forward towards a world point.
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3(0, 1, 0));

    // Hierarchy.
    GameObject* parent() const { return parent_.generation() ? parent_.Get() : nullptr; }
    // Re-parents; with `keepWorld` the world position and rotation stay as they were.
    void SetParent(GameObject* parent, bool keepWorld = true);
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<ObjectRef>& children() const { return children_; }
    // The descendant at a path of child names separated by "/", or nullptr.
    GameObject* Find(std::string_view path) const;
    GameObject& root();
    bool IsChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class Init>
    T& AddComponent(Init&& init);
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    Component* GetComponent(Name className) const;
    Component* ComponentAt(std::uint32_t slot) const {
        return slot < components_.size() ? components_[slot].get() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Named messages: every component of the object (and, upwards, of its parents; downwards,
    // of its children) that has operation `op` runs it. A required send that nobody receives
    // writes an error line naming the message and the object; the sender goes on.
    void SendMessage(Name op, const Arg& arg = Arg(), SendMode mode = SendMode::RequireReceiver);
    void SendMessageUpwards(Name op, const Arg& arg = Arg(), SendMode mode = SendMode::RequireReceiver);
    void BroadcastMessage(Name op, const Arg& arg = Arg(), SendMode mode = SendMode::RequireReceiver);

    // Runs OnTriggerEnter(other) on every active component of this object.
    void NotifyTriggerEnter(GameObject& other);
    void NotifyPointerDown();

    // A path from the root, for log lines ("Canvas/Score").
    std::string Path() const;

private:
    friend class World;
    friend class TemplateCopier;
    friend class Component;
    GameObject(World& world, std::string name);
    void AttachComponent(Component* c);
    Vec3 PositionUnderParent() const;
    void SetPositionUnderParent(Vec3 p);
    Quat RotationUnderParent() const;
    void SetRotationUnderParent(Quat q);
    Vec3 LossyScaleUnderParent() const;
    int Deliver(Name op, const Arg& arg);  // receivers found
    int DeliverTo(Name op, const Arg& arg, bool engineComponents);
    void CollectDownwards(Name op, const Arg& arg, int& received);

    World* world_;
    std::string name_;
    Name tag_;
    std::uint32_t index_ = 0, generation_ = 0;
    std::int32_t tagIndex_ = -1;  // place in the world's list for its tag
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool persistent_ = false;
    bool destroyPending_ = false;
    void MarkMoved() { poseStamp_ = ++poseClock_; }
    // Stamps the object and its parents with the structure clock. An object stamped in the
    // current period has all its parents stamped too (every new link stamps the new parent), so
    // the walk stops at the first one already stamped: repeated changes in one place cost a step.
    void MarkRestructured() {
        for (GameObject* o = this; o && o->structureStamp_ != structureClock_; o = o->parent())
            o->structureStamp_ = structureClock_;
    }

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    std::uint64_t poseStamp_ = ++poseClock_;  // the clock at its own transform's last change
    static inline std::uint64_t poseClock_ = 0;
    std::uint64_t structureStamp_ = 0;  // the structure clock at the last change below it
    static inline std::uint64_t structureClock_ = 1;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Platform

#include "platform/core/world.h"

namespace Platform {

template <class T, class Init>
T& GameObject::AddComponent(Init&& init) {
    static_assert(std::is_base_of_v<Component, T>);
    T* c = new T();
    init(*c);
    AttachComponent(c);
    return *c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const ObjectRef& r : children_)
        if (GameObject* child = r.Get())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && !template_) return out;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    for (const ObjectRef& r : children_)
        if (GameObject* child = r.Get()) {
            auto sub = child->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), sub.begin(), sub.end());
        }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
Ref<T>::Ref(const T* component) {
    if (!component) return;
    owner_ = component->object();
    slot_ = static_cast<const Component*>(component)->slot();
}

template <class T>
T* Ref<T>::Get() const {
    GameObject* o = owner_.Get();
    return o ? static_cast<T*>(o->ComponentAt(slot_)) : nullptr;
}

}  // namespace Platform
