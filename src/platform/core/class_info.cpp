/*
 * Keeps the process-wide list of described component classes and turns values into text.
 * Registration takes ownership of each description and numbers it, after which it can be found by
 * name; its operations go through a table indexed by name id.
 */
#include "platform/core/class_info.h"

#include <cstdio>

#include "platform/core/game_object.h"

namespace Platform {
namespace {
// A function-local static is built on first use, so classes can register during static
// initialisation.
std::vector<const ClassInfo*>& Registry() {
    static std::vector<const ClassInfo*> all;
    return all;
}
std::vector<std::unique_ptr<ClassInfo>>& Owned() {
    static std::vector<std::unique_ptr<ClassInfo>> owned;
    return owned;
}
}  // namespace

const ClassInfo& RegisterClassInfo(std::unique_ptr<ClassInfo> info) {
    // The count before insertion becomes the id: 0, 1, 2 and so on. The raw pointer is taken
    // before the move empties `info`, and stays valid as the vectors grow.
    info->id = std::uint32_t(Owned().size());
    Registry().push_back(info.get());
    Owned().push_back(std::move(info));
    return *Owned().back();
}

const std::vector<const ClassInfo*>& ClassInfo::All() { return Registry(); }

const ClassInfo* ClassInfo::Find(std::string_view className) {
    for (const ClassInfo* c : Registry())
        if (c->name.str() == className) return c;
    return nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields_)
        if (f.name.str() == fieldName) return &f;
    return nullptr;
}

void ClassInfo::AddOp(OpInfo op) {
    const std::uint32_t id = op.name.id();
    // Slots for names without an operation hold -1. The third operation, with name id 7, stores 2
    // in slot 7.
    if (opByName_.size() <= id) opByName_.resize(id + 1, -1);
    if (opByName_[id] >= 0) {
        ops_[std::size_t(opByName_[id])] = op;  // a later declaration of the same name wins
        return;
    }
    opByName_[id] = std::int16_t(ops_.size());
    ops_.push_back(op);
}

std::string FormatFloat(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

std::string ObjectRefToString(const ObjectRef& r) {
    const GameObject* o = r.Get();
    return o ? o->name() : "none";
}

std::string Arg::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "none";
            else if constexpr (std::is_same_v<T, std::string_view>) return "\"" + std::string(v) + "\"";
            else return FieldTraits<T>::ToString(v);
        },
        value_);
}

}  // namespace Platform
