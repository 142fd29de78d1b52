// Scene builders, registered by name. A builder makes the scene's objects, templates and screens
// from components; the engine runs it inside a build scope, so every component's Awake comes after
// the builder has set its fields.
//
//   static void BuildMenu(Platform::SceneContext& scene) { ... }
//   static const Platform::SceneRegistration registration("VexMenu", &BuildMenu);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class World;
class SceneParams;

struct SceneContext {
    World& world;
    const SceneParams& params;
};

using SceneBuilder = void (*)(SceneContext& scene);

class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    static SceneBuilder Find(std::string_view name);  // nullptr for an unknown name
    static std::vector<std::string> Names();          // sorted
};

struct SceneRegistration {
    SceneRegistration(const char* name, SceneBuilder builder) { SceneRegistry::Register(name, builder); }
};

}  // namespace Platform
