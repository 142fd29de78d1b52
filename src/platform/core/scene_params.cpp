/*
 * Collects NAME=VALUE pairs and checks them against the names that were queried. Has(), Word() and
 * Number() note the name through Ask() before the lookup, so an absent parameter still counts as
 * known. Problem() compares the two sets and therefore belongs after the builders' queries; called
 * earlier, it would report a valid name as unknown.
 */
#include "platform/core/scene_params.h"

#include <cctype>
#include <cstdlib>

namespace Platform {

std::string SceneParams::Add(std::string_view assignment) {
    const std::size_t eq = assignment.find('=');
    // The split is at the first '=', so "a=b=c" gives the name "a" and the value "b=c".
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == assignment.size())
        return "--param needs NAME=VALUE, got \"" + std::string(assignment) + "\"";
    const std::string_view name = assignment.substr(0, eq);
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-')
            return "--param name \"" + std::string(name) + "\" may hold only letters, digits, '_' and '-'";
    values_[std::string(name)] = std::string(assignment.substr(eq + 1));
    return {};
}

void SceneParams::Ask(std::string_view name) const {
    if (asked_.find(name) == asked_.end()) asked_.emplace(name);
}

bool SceneParams::Has(std::string_view name) const {
    Ask(name);
    return values_.find(name) != values_.end();
}

std::string SceneParams::Word(std::string_view name, std::string fallback) const {
    Ask(name);
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

double SceneParams::Number(std::string_view name, double fallback) const {
    Ask(name);
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    // The whole value has to be used up: "12" passes, while "12x" stops at the x and is refused.
    if (end && end != it->second.c_str() && *end == '\0') return v;
    Refuse(name, "needs a number");
    return fallback;
}

void SceneParams::Refuse(std::string_view name, std::string_view why) const {
    if (!refusal_.empty()) return;
    auto it = values_.find(name);
    refusal_ = "--param " + std::string(name) + "=" + (it == values_.end() ? std::string() : it->second) + ": " +
               std::string(why);
}

std::string SceneParams::Problem() const {
    if (!refusal_.empty()) return refusal_;
    for (const auto& [name, value] : values_) {
        if (asked_.count(name)) continue;
        std::string known;
        for (const std::string& a : asked_) known += (known.empty() ? "" : ", ") + a;
        return "--param " + name + "=" + value + ": no such parameter (" +
               (known.empty() ? std::string("it takes none") : "it takes " + known) + ")";
    }
    return {};
}

}  // namespace Platform
