// How the engine reads a component field it knows only by its declared type: a readable value
// (for queries and state dumps) and the object references inside it (for template copies).
// Records held in fields take part by giving themselves `void VisitRefs(RefVisitor&)` and/or
// `std::string ToString() const`.
#pragma once

#include <array>
#include <concepts>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/name.h"

namespace Platform {

// Sees every object reference held (directly or nested) in a value.
class RefVisitor {
public:
    // The reference is passed mutable, so a visitor can redirect it in place, as a template copy
    // needs.
    virtual void Visit(ObjectRef& ref) = 0;
    // A template cannot be virtual, so typed references are reduced to their owner and reach the
    // one virtual above. A visitor that overrides that one hides this overload when called through
    // its own type; calls through `RefVisitor&` see both.
    template <class T>
    void Visit(Ref<T>& ref) { Visit(ref.owner()); }

protected:
    // Protected and not virtual: a visitor cannot be deleted through this base, only destroyed as
    // its own type.
    ~RefVisitor() = default;
};

// Real numbers in general decimal form with up to seven significant digits (20, 7.5, 0.3333333).
std::string FormatFloat(double v);
std::string ObjectRefToString(const ObjectRef& r);

template <class T>
concept HasVisitRefs = requires(T& t, RefVisitor& v) { t.VisitRefs(v); };
// Asks for a const `ToString`; a record whose method is not const fails the test and is shown as
// "{}".
template <class T>
concept HasToString = requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; };
// The conversion must be implicit: a `name` of type std::string or const char* qualifies, a
// std::string_view does not.
template <class T>
concept HasResourceName = requires(const T& t) { { t.name } -> std::convertible_to<std::string>; };

// The general case, for single values and records. The specializations below take over for typed
// references, pointers, vectors and arrays, and call back here for their elements, so nested
// fields need no code of their own.
template <class T>
struct FieldTraits {
    static std::string ToString(const T& v) {
        // The order of the tests matters: bool is also an integral type and would otherwise print
        // as 1 or 0. An enum shows its number, so an enumerator of value 2 gives "2". A type no
        // test matches still compiles and gives "{}".
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(v));
        else if constexpr (std::is_integral_v<T>) return std::to_string(v);
        else if constexpr (std::is_floating_point_v<T>) return FormatFloat(v);
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, Name>) return v.str();
        else if constexpr (std::is_same_v<T, Vec2>) return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ")";
        else if constexpr (std::is_same_v<T, Vec3>)
            return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ")";
        else if constexpr (std::is_same_v<T, Quat>)
            return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ", " + FormatFloat(v.w) + ")";
        else if constexpr (std::is_same_v<T, Color>)
            return "RGBA(" + FormatFloat(v.r) + ", " + FormatFloat(v.g) + ", " + FormatFloat(v.b) + ", " + FormatFloat(v.a) + ")";
        else if constexpr (std::is_same_v<T, Rect>)
            return "(x:" + FormatFloat(v.x) + ", y:" + FormatFloat(v.y) + ", width:" + FormatFloat(v.width) +
                   ", height:" + FormatFloat(v.height) + ")";
        else if constexpr (std::is_same_v<T, ObjectRef>) return ObjectRefToString(v);
        else if constexpr (HasToString<T>) return v.ToString();
        else return "{}";
    }
    // Known at compile time, so containers can leave out the walk over elements that hold no
    // references. A record counts as soon as it has `VisitRefs`, whatever that visits.
    static constexpr bool hasRefs = std::is_same_v<T, ObjectRef> || HasVisitRefs<T>;
    static void VisitRefs(T& v, RefVisitor& visitor) {
        if constexpr (std::is_same_v<T, ObjectRef>) visitor.Visit(v);
        else if constexpr (HasVisitRefs<T>) v.VisitRefs(visitor);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static std::string ToString(const Ref<T>& v) { return ObjectRefToString(v.owner()); }
    static constexpr bool hasRefs = true;
    static void VisitRefs(Ref<T>& v, RefVisitor& visitor) { visitor.Visit(v.owner()); }
};

// Assets (clips, sprites, materials, fonts) are held by pointer and shown by their name.
template <class T>
struct FieldTraits<T*> {
    // A null pointer reads "none", and an asset type without a usable `name` reads "<asset>".
    static std::string ToString(T* v) {
        if (!v) return "none";
        if constexpr (HasResourceName<T>) return std::string(v->name);
        else return "<asset>";
    }
    static constexpr bool hasRefs = false;
    // The walk stops at the pointer: references inside the asset are not reported, because the
    // asset is not part of the component's own state.
    static void VisitRefs(T*&, RefVisitor&) {}
};

template <class T>
struct FieldTraits<std::vector<T>> {
    // Elements are formatted by their own traits, so {{1, 2}, {3}} gives "[[1, 2], [3]]" and an
    // empty vector "[]". Strings are not quoted, so one containing a comma looks like two
    // elements.
    static std::string ToString(const std::vector<T>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) s += ", ";
            s += FieldTraits<T>::ToString(v[i]);
        }
        return s + "]";
    }
    static constexpr bool hasRefs = FieldTraits<T>::hasRefs;
    static void VisitRefs(std::vector<T>& v, RefVisitor& visitor) {
        // Besides saving the walk, the test keeps std::vector<bool> compiling: its elements are
        // proxies that cannot bind to `T&`.
        if constexpr (FieldTraits<T>::hasRefs)
            for (T& e : v) FieldTraits<T>::VisitRefs(e, visitor);
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
    // Written the same way as a vector, so a dump does not show which of the two a field is. All N
    // elements appear, including those never assigned.
    static std::string ToString(const std::array<T, N>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < N; ++i) {
            if (i) s += ", ";
            s += FieldTraits<T>::ToString(v[i]);
        }
        return s + "]";
    }
    static constexpr bool hasRefs = FieldTraits<T>::hasRefs;
    // Visits elements in index order, each in place, so a changed reference lands in the array
    // itself.
    static void VisitRefs(std::array<T, N>& v, RefVisitor& visitor) {
        if constexpr (FieldTraits<T>::hasRefs)
            for (T& e : v) FieldTraits<T>::VisitRefs(e, visitor);
    }
};

}  // namespace Platform
