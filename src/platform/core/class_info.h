// Self-description of component classes. Each component class lists, once, its fields (name and
// member, in declaration order) and the operations reachable by name, in a static Describe:
//
//   class Spinner : public Platform::Component {
//       POCKET_COMPONENT(Spinner)
//   public:
//       float speed = 90;
//       void SetSpeed(float s) { speed = s; }
//       Routine Pulse(int times);
//       static void Describe(Platform::ClassBuilder<Spinner>& b) {
//           b.Field("speed", &Spinner::speed);
//           b.Op("SetSpeed", &Spinner::SetSpeed);
//           b.Op("Pulse", &Spinner::Pulse);   // a routine: a message starts it
//       }
//   };
//
// The engine uses the description to copy templates (every component is copy-constructed, then
// the references in its fields are remapped), to deliver named messages, to read fields by name
// for the headless runner, and to print an object's state.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/arg.h"
#include "platform/core/field_traits.h"
#include "platform/core/name.h"
#include "platform/core/routine.h"

namespace Platform {

class Component;

// Which per-frame hooks a class overrides, so the frame loop only visits components that have
// something to do.
enum HookBits : std::uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4 };

struct FieldInfo {
    Name name;
    bool isStatic = false;  // a value the class shares: read without an instance, never copied
    std::string (*toString)(const Component&, const FieldInfo&) = nullptr;
    std::string (*readStatic)(const FieldInfo&) = nullptr;  // set for static fields
    void (*visitRefs)(Component&, const FieldInfo&, RefVisitor&) = nullptr;  // null: no refs inside
    alignas(void*) unsigned char member[16] = {};
};

struct OpInfo {
    Name name;
    bool isRoutine = false;
    // Runs the operation; a routine is started on the component under the operation's name.
    void (*invoke)(Component&, const OpInfo&, const Arg&) = nullptr;
    alignas(void*) unsigned char member[16] = {};
};

class ClassInfo {
public:
    Name name;
    std::uint32_t id = 0;  // dense, for per-class tables
    std::uint8_t hooks = 0;
    bool engineComponent = false;  // see ClassBuilder::EngineComponent
    Component* (*clone)(const Component&) = nullptr;
    const std::type_info* type = nullptr;  // the class itself (not one deriving from it unnamed)

    // What a cast of a component of this class to the type numbered `cast` gives: 1 the
    // component, -1 none, 0 not yet known (see ComponentCast).
    std::int8_t& KnownCast(std::uint32_t cast) const {
        if (cast >= casts_.size()) casts_.resize(cast + 1, 0);
        return casts_[cast];
    }

    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OpInfo>& ops() const { return ops_; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    // O(1): an array indexed by the name's id.
    const OpInfo* FindOp(Name op) const {
        const std::uint32_t i = op.id();
        if (i >= opByName_.size()) return nullptr;
        const std::int16_t k = opByName_[i];
        return k < 0 ? nullptr : &ops_[std::size_t(k)];
    }

    template <class T>
    static ClassInfo Make(const char* className);

    // Every class described so far, in order of first use.
    static const std::vector<const ClassInfo*>& All();
    static const ClassInfo* Find(std::string_view className);

private:
    template <class T>
    friend class ClassBuilder;
    friend class ClassRegistration;
    void AddOp(OpInfo op);

    std::vector<FieldInfo> fields_;
    std::vector<OpInfo> ops_;
    std::vector<std::int16_t> opByName_;
    mutable std::vector<std::int8_t> casts_;
};

// Called once per class by the POCKET_COMPONENT machinery.
const ClassInfo& RegisterClassInfo(std::unique_ptr<ClassInfo> info);

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class F>
    ClassBuilder& Field(const char* fieldName, F T::*member) {
        static_assert(sizeof(member) <= sizeof(FieldInfo::member));
        FieldInfo f;
        f.name = Name(fieldName);
        std::memcpy(f.member, &member, sizeof(member));
        f.toString = [](const Component& c, const FieldInfo& fi) {
            F T::*m;
            std::memcpy(&m, fi.member, sizeof(m));
            return FieldTraits<F>::ToString(static_cast<const T&>(c).*m);
        };
        if constexpr (FieldTraits<F>::hasRefs) {
            f.visitRefs = [](Component& c, const FieldInfo& fi, RefVisitor& v) {
                F T::*m;
                std::memcpy(&m, fi.member, sizeof(m));
                FieldTraits<F>::VisitRefs(static_cast<T&>(c).*m, v);
            };
        }
        info_.fields_.push_back(f);
        return *this;
    }

    // A value the class shares (a static), readable by name like a field; templates neither copy
    // nor remap it.
    template <class F>
    ClassBuilder& StaticField(const char* fieldName, F* address) {
        static_assert(sizeof(address) <= sizeof(FieldInfo::member));
        FieldInfo f;
        f.name = Name(fieldName);
        f.isStatic = true;
        std::memcpy(f.member, &address, sizeof(address));
        f.readStatic = [](const FieldInfo& fi) {
            F* p;
            std::memcpy(&p, fi.member, sizeof(p));
            return FieldTraits<F>::ToString(*p);
        };
        f.toString = [](const Component&, const FieldInfo& fi) { return fi.readStatic(fi); };
        info_.fields_.push_back(f);
        return *this;
    }

    // Marks a component of the engine (an audio source, an animation, ...): a named message sent
    // to an object reaches its engine components only when none of the game's components on it
    // takes the message, so an operation of the game's named like the engine's (a music
    // manager's Pause) does not set off the engine part's own as well.
    ClassBuilder& EngineComponent() {
        info_.engineComponent = true;
        return *this;
    }

    // An operation reachable by name: void or Routine, with no parameter or one of the message
    // argument kinds (bool, int, float, string, Vec3, Rect, ObjectRef).
    template <class R, class Base>
    ClassBuilder& Op(const char* opName, R (Base::*fn)()) {
        return AddOp<R>(opName, fn, [](Component& c, const OpInfo& op, const Arg&) {
            R (Base::*m)();
            std::memcpy(&m, op.member, sizeof(m));
            Invoke<R>(c, op, [&] { return (static_cast<T&>(c).*m)(); });
        });
    }
    template <class R, class Base, class P>
    ClassBuilder& Op(const char* opName, R (Base::*fn)(P)) {
        return AddOp<R>(opName, fn, [](Component& c, const OpInfo& op, const Arg& a) {
            R (Base::*m)(P);
            std::memcpy(&m, op.member, sizeof(m));
            Invoke<R>(c, op, [&] { return (static_cast<T&>(c).*m)(a.As<P>()); });
        });
    }

private:
    template <class R, class M>
    ClassBuilder& AddOp(const char* opName, M fn, void (*invoke)(Component&, const OpInfo&, const Arg&)) {
        static_assert(std::is_same_v<R, void> || std::is_same_v<R, Routine>, "operations return void or Routine");
        static_assert(sizeof(fn) <= sizeof(OpInfo::member));
        OpInfo op;
        op.name = Name(opName);
        op.isRoutine = std::is_same_v<R, Routine>;
        op.invoke = invoke;
        std::memcpy(op.member, &fn, sizeof(fn));
        info_.AddOp(op);
        return *this;
    }
    template <class R, class Call>
    static void Invoke(Component& c, const OpInfo& op, Call&& call);

    ClassInfo& info_;
};

}  // namespace Platform
