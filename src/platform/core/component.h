// The base of every component. A component lives on one object and overrides only the hooks it
// uses; the engine calls them in the frame loop's order:
//
//   Awake         at creation: when its object is created (after a scene builder has finished
//                 setting fields, or at once for a template copy), or at its first activation
//   OnEnable      whenever it becomes active and enabled; OnDisable when it stops being so
//   Start         before its first Update, after every object of the scene exists
//   FixedUpdate   each physics step (0.02 s of game time; none while the time scale is 0)
//   Update        each frame; LateUpdate after every Update and the frame's routines
//   OnTriggerEnter  its object's trigger volume began touching `other`'s, or the reverse
//   OnPointerDown   the pointer was pressed on its object's collider
//   OnDestroy     just before it is freed at the end of the frame its object was destroyed in
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "platform/core/class_info.h"
#include "platform/core/component_pool.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"
#include "platform/core/routine.h"
#include "platform/core/routine_scheduler.h"

namespace Platform {

class GameObject;
class World;

class Component {
public:
    virtual ~Component() = default;
    // Components are kept together in memory (see ComponentPool), so the frame loop's walk over
    // them stays in few cache lines.
    static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { ComponentPool::Free(block, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) { ::operator delete(block, align); }
    virtual const ClassInfo& Class() const = 0;

    GameObject& gameObject() const { return *object_; }
    ObjectRef object() const;
    std::uint32_t slot() const { return slot_; }  // place on its object

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Shorthands for the same calls on the component's object.
    template <class T>
    T* GetComponent() const;
    const std::string& name() const;
    Name tag() const;
    bool CompareTag(Name t) const;

    // Routines. Started routines run their first step at once and belong to this component.
    RoutineId StartRoutine(Routine routine, Name name = Name());
    // Starts the operation `op` by name with one argument; false if this class has none such.
    bool StartRoutine(Name op, const Arg& arg = Arg());
    void StopRoutine(RoutineId id);
    void StopRoutine(Name name);  // every routine started under `name`
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(GameObject& other) { (void)other; }
    virtual void OnPointerDown() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;
    // Copies of components (template instantiation) take the author's state, never the engine's.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class TemplateCopier;

    GameObject* object_ = nullptr;
    std::uint32_t slot_ = 0;  // place on the object
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    std::int32_t startIndex_ = -1;  // place in the world's start queue, -1 when not queued
    std::int32_t awakeIndex_ = -1;  // place in the world's held-back Awake queue
    std::int32_t hookIndex_[3] = {-1, -1, -1};  // places in the world's update lists
    std::int32_t typeIndex_ = -1;               // place in the world's per-class list
    int routineCount_ = 0;
};

// A number for each type components are cast to, for ClassInfo::KnownCast.
std::uint32_t NewCastNumber();
template <class T>
std::uint32_t CastNumber() {
    static const std::uint32_t number = NewCastNumber();
    return number;
}

// dynamic_cast<T*>(c), asked of the language once per component class and then answered from the
// class's description: a failing dynamic_cast compares type names, and lookups by type
// (GetComponent) run on every frame.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);  // a side type (AnimatedColor): no static_cast reaches it
    } else {
        if (!c) return nullptr;
        const ClassInfo& k = c->Class();
        // A class deriving from a described one without describing itself shares its
        // description: ask the language each time.
        if (k.type != &typeid(*c)) return dynamic_cast<T*>(c);
        std::int8_t& known = k.KnownCast(CastNumber<std::remove_cv_t<T>>());
        if (known == 0) known = dynamic_cast<T*>(c) ? 1 : -1;
        return known > 0 ? static_cast<T*>(c) : nullptr;
    }
}

// Declares the class-description members; put it first in a component class body.
#define POCKET_COMPONENT(T)                                                                      \
public:                                                                                          \
    static const ::Platform::ClassInfo& StaticClass() {                                          \
        static const ::Platform::ClassInfo& info =                                               \
            ::Platform::RegisterClassInfo(std::make_unique<::Platform::ClassInfo>(               \
                ::Platform::ClassInfo::Make<T>(#T)));                                            \
        return info;                                                                             \
    }                                                                                            \
    const ::Platform::ClassInfo& Class() const override { return StaticClass(); }                \
                                                                                                 \
private:

template <class T>
ClassInfo ClassInfo::Make(const char* className) {
    static_assert(std::is_base_of_v<Component, T>);
    ClassInfo info;
    info.name = Name(className);
    info.clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    info.type = &typeid(T);
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) info.hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) info.hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) info.hooks |= kHookFixedUpdate;
    ClassBuilder<T> builder(info);
    T::Describe(builder);
    return info;
}

template <class T>
template <class R, class Call>
void ClassBuilder<T>::Invoke(Component& c, const OpInfo& op, Call&& call) {
    if constexpr (std::is_same_v<R, Routine>)
        c.StartRoutine(call(), op.name);
    else
        call();
}

}  // namespace Platform
