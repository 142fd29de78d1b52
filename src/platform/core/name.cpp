/*
 * Keeps one table for the whole process that gives each distinct text a small integer, its index
 * in a deque, and the map that finds it again is keyed by views into those stored strings.
 */
#include "platform/core/name.h"

#include <deque>
#include <unordered_map>

namespace Platform {
namespace {

struct NameTable {
    std::deque<std::string> texts{std::string()};  // id 0 is the empty name; deque keeps refs stable
    std::unordered_map<std::string_view, std::uint32_t> ids{{std::string_view(), 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    NameTable& t = Table();
    auto it = t.ids.find(text);
    if (it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.texts.size());
    t.texts.emplace_back(text);
    // The key views the stored copy, because the caller's `text` may not outlive this call.
    t.ids.emplace(std::string_view(t.texts.back()), id_);
}

Name Name::Find(std::string_view text) {
    NameTable& t = Table();
    Name n;
    auto it = t.ids.find(text);
    if (it != t.ids.end()) n.id_ = it->second;
    return n;
}

const std::string& Name::str() const { return Table().texts[id_]; }

}  // namespace Platform
