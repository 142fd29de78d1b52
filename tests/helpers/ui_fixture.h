// A fixture for interface tests: an engine with input and the interface system, a fixed window
// size, a canvas of one window pixel per unit, and helpers to make elements and to feed the
// mouse, fingers and keys.
#pragma once

#include <string>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace TestSupport {

class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Platform::InstallStandardSystems(engine);
        Platform::Screen::SetSize(800, 600);
        canvasObject = &world().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Platform::Canvas>([](Platform::Canvas& c) {
            c.scaleMode = Platform::CanvasScaleMode::ConstantPixelSize;
        });
        canvasObject->AddComponent<Platform::RectTransform>();
        world().CreateObject("EventSystem").AddComponent<Platform::EventSystem>();
    }
    ~UiFixture() override { Platform::Screen::SetSize(1280, 720); }

    Platform::Input& input() { return engine.GetSystem<Platform::InputSystem>()->input(); }
    Platform::UiSystem& ui() { return *engine.GetSystem<Platform::UiSystem>(); }
    Platform::EventSystem& events() { return *Platform::EventSystem::current(); }

    // An element with a rectangle whose lower-left corner sits at `at` (units from the parent's
    // lower left) with `size`.
    Platform::RectTransform& Element(const std::string& name, Platform::Vec2 at, Platform::Vec2 size,
                                     Platform::GameObject* parent = nullptr) {
        Platform::GameObject& o = world().CreateObject(name, parent ? parent : canvasObject);
        auto& rt = o.AddComponent<Platform::RectTransform>([&](Platform::RectTransform& r) {
            r.anchorMin = r.anchorMax = Platform::Vec2(0, 0);
            r.pivot = Platform::Vec2(0, 0);
            r.sizeDelta = size;
        });
        rt.SetAnchoredPosition(at);
        return rt;
    }
    Platform::Image& ImageAt(const std::string& name, Platform::Vec2 at, Platform::Vec2 size,
                             Platform::GameObject* parent = nullptr) {
        return Element(name, at, size, parent).gameObject().AddComponent<Platform::Image>();
    }
    // A button with an image; `clicks` counts its clicks.
    Platform::Button& ButtonAt(const std::string& name, Platform::Vec2 at, Platform::Vec2 size, int* clicks = nullptr,
                               Platform::GameObject* parent = nullptr) {
        Platform::GameObject& o = ImageAt(name, at, size, parent).gameObject();
        auto& b = o.AddComponent<Platform::Button>();
        if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void MoveMouse(Platform::Vec2 p) { input().FeedPointer(p); }
    void MouseButton(bool down) { input().FeedMouseButton(0, down); }
    // Presses at `from`, moves to `to`, releases there: one frame each.
    void MouseClick(Platform::Vec2 from, Platform::Vec2 to) {
        MoveMouse(from);
        MouseButton(true);
        Frames(1);
        MoveMouse(to);
        Frames(1);
        MouseButton(false);
        Frames(1);
    }
    void MouseClick(Platform::Vec2 at) { MouseClick(at, at); }
    void Key(Platform::KeyCode key, bool down) { input().FeedKey(key, down); }
    void Tap(Platform::KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    Platform::GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
};

}  // namespace TestSupport
