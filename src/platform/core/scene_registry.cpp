/*
 * Keeps the builders in one map, ordered by name and made on first use, so static
 * SceneRegistration objects can register before main in whatever order they are initialised.
 */
#include "platform/core/scene_registry.h"

#include <algorithm>
#include <map>

namespace Platform {
namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

// A name registered twice keeps the later builder.
void SceneRegistry::Register(std::string name, SceneBuilder builder) { Builders()[std::move(name)] = builder; }

SceneBuilder SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace Platform
