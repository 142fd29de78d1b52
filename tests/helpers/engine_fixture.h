// A fixture with a fresh engine, a fixed frame step and a quiet, cleared debug log, and the
// look-ups by path that scene tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace TestSupport {

// A new object named `name` under `parent`, for scenes built in test code.
inline Platform::GameObject& Child(Platform::GameObject& parent, const char* name) {
    return parent.world().CreateObject(name, &parent);
}

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Platform::Log::SetEcho(false);
        Platform::Log::Clear();
    }
    ~EngineFixture() override { Platform::Log::SetEcho(true); }

    Platform::World& world() { return engine.world(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Steps whole frames until `seconds` of unscaled time have passed.
    void Seconds(float seconds, float dt = 1.0f / 60) { Frames(int(seconds / dt + 0.5f), dt); }

    // The object at `path` from a root of the scene, active or not.
    Platform::GameObject* Object(std::string_view path) {
        const std::size_t slash = path.find('/');
        std::vector<Platform::GameObject*> roots;
        world().Roots(roots);
        for (Platform::GameObject* r : roots)
            if (r->name() == path.substr(0, slash) && !r->destroyed())
                return slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
        return nullptr;
    }
    // The text shown at `path`, or "<none>" when nothing there shows one.
    std::string TextOf(std::string_view path) {
        Platform::GameObject* o = Object(path);
        Platform::Text* t = o ? o->GetComponent<Platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Whether the object at `path` is in the scene and active with all its parents.
    bool Shown(std::string_view path) {
        Platform::GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }

    Platform::Engine engine;
};

}  // namespace TestSupport
