#include "platform/core/scene_params.h"

#include <cctype>
#include <cstdlib>

namespace Platform {

std::string SceneParams::Add(std::string_view assignment) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == assignment.size())
        return "--param needs NAME=VALUE, got \"" + std::string(assignment) + "\"";
    const std::string_view name = assignment.substr(0, eq);
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-')
            return "--param name \"" + std::string(name) + "\" may hold only letters, digits, '_' and '-'";
    values_[std::string(name)] = std::string(assignment.substr(eq + 1));
    return {};
}

std::string SceneParams::Word(std::string_view name, std::string fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

double SceneParams::Number(std::string_view name, double fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    return (end && *end == '\0') ? v : fallback;
}

}  // namespace Platform
