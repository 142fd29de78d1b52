// Generation-checked references to scene objects and their components. A reference to an object
// that has been destroyed compares equal to none, so routines, contacts and stored links find
// their target gone instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

class GameObject;
class Component;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const GameObject* object);

    // The object, or nullptr when this is none or the object has been destroyed.
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    GameObject& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const ObjectRef& r, std::nullptr_t) { return r.Get() == nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        const bool aNone = a.Get() == nullptr, bNone = b.Get() == nullptr;
        if (aNone || bNone) return aNone == bNone;
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    static ObjectRef FromId(std::uint32_t index, std::uint32_t generation) {
        ObjectRef r;
        r.index_ = index;
        r.generation_ = generation;
        return r;
    }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 is never a live generation
};

// A reference to a component of type T: its object plus the component's place on that object.
// Valid exactly as long as the object lives (components live and die with their object).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* component);  // defined in game_object.h

    T* Get() const;  // defined in game_object.h
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    ObjectRef& owner() { return owner_; }
    const ObjectRef& owner() const { return owner_; }
    std::uint32_t slot() const { return slot_; }

private:
    ObjectRef owner_;
    std::uint32_t slot_ = 0;
};

}  // namespace Platform
