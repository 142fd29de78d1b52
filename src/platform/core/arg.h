// The one argument a named message carries: none, bool, int, float, string, 3D vector,
// rectangle or object reference. An operation that takes an Arg itself gets the argument as
// sent, so one operation can serve several message forms (none, or a number). Conversion to any
// other parameter type follows the message rules: a float reaching an int is truncated toward
// zero and held to the int's range (beyond it the nearest int the type holds, NaN gives 0), an
// int reaching a float is widened, and a value of an unrelated kind gives the parameter's zero
// value.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/saturate.h"

namespace Platform {

class Arg {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string_view, Vec3, Rect, ObjectRef>;

    Arg() = default;
    Arg(bool v) : value_(v) {}
    Arg(int v) : value_(v) {}
    Arg(float v) : value_(v) {}
    Arg(double v) : value_(NarrowToFloat(v)) {}
    // Strings are carried as views: a send is synchronous and a routine started by name copies
    // its string argument before the sender's text can go away.
    Arg(std::string_view v) : value_(v) {}
    Arg(const char* v) : value_(std::string_view(v)) {}
    Arg(const std::string& v) : value_(std::string_view(v)) {}
    Arg(Vec3 v) : value_(v) {}
    Arg(Rect v) : value_(v) {}
    Arg(ObjectRef v) : value_(v) {}
    Arg(const GameObject* v) : value_(ObjectRef(v)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    const Value& value() const { return value_; }

    // The argument as the parameter type P of an operation.
    template <class P>
    std::decay_t<P> As() const;

    // A readable form for log lines.
    std::string ToString() const;

private:
    Value value_;
};

template <class P>
std::decay_t<P> Arg::As() const {
    using T = std::decay_t<P>;
    if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int>(&value_)) return *i;
        if (auto* f = std::get_if<float>(&value_)) return SaturateToInt(*f);
        if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
        return 0;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&value_)) return *f;
        if (auto* i = std::get_if<int>(&value_)) return float(*i);
        return 0.0f;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&value_)) return *b;
        if (auto* i = std::get_if<int>(&value_)) return *i != 0;
        return false;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        if (auto* s = std::get_if<std::string_view>(&value_)) return T(*s);
        return T();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (auto* v = std::get_if<Vec3>(&value_)) return *v;
        return Vec3(0);
    } else if constexpr (std::is_same_v<T, Rect>) {
        if (auto* r = std::get_if<Rect>(&value_)) return *r;
        return Rect{};
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        if (auto* o = std::get_if<ObjectRef>(&value_)) return *o;
        return ObjectRef();
    } else if constexpr (std::is_same_v<T, Arg>) {
        return *this;
    } else {
        static_assert(sizeof(T) == 0, "unsupported message parameter type");
    }
}

}  // namespace Platform
