// The interface service in the frame loop. At the start of each frame, after input is latched
// and before physics and Update (so game code sees this frame's clicks):
//
//   1. layout: every root canvas, in sorting order, is walked depth first; layout groups place
//      their children, scroll views place their content, and each element's rectangle in window
//      pixels is worked out for the current window size; graphics are listed in draw order
//   2. pointers: the mouse and every finger are hit-tested against the graphics that catch the
//      pointer, top-most first; presses, releases, clicks, drags, wheel scrolls and enter/exit
//      events go to the element under the pointer or the nearest parent that handles them
//   3. keys and game pad: navigation and Submit through the scene's event system
//   4. joysticks take their values; selectables tint their graphics
//
// After Update and LateUpdate the layout is out of date; it runs again when the renderer asks for
// the draw list (a headless run, which draws nothing, skips it). Frames with a finger on the screen ignore mouse buttons, since
// window systems also report a finger as a mouse.
#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/ui_layout_pass.h"

namespace Platform {

class Graphic;
class Selectable;
class PointerEvents;
class ScrollRect;
class Joystick;

class UiSystem : public EngineSystem {
public:
    // The running engine's interface system, or nullptr.
    static UiSystem* Current();

    void BeginFrame() override;
    void Render() override;
    void SceneUnloaded() override;

    // Lays the interface out now for the current window size.
    void Layout();
    // Graphics to draw, back to front, laid out for what the frame's updates left (the layout
    // runs here if it has not since the render phase began); valid until the frame ends.
    const std::vector<Graphic*>& drawList();
    // The top-most graphic that catches the pointer at a window point, or nullptr.
    Graphic* Raycast(Vec2 windowPoint) const;
    // Whether pointer `pointerId` (-1 the mouse, else a finger id) was over an element this
    // frame, and whether any was.
    bool IsPointerOver(int pointerId) const;
    bool IsAnyPointerOver() const;

    // A screen over everything (an ad) takes the keys and the game pad: while `root` is set,
    // navigation moves only among the selectables inside it and Submit presses only those. The
    // selection made before comes back when it is cleared (nullptr), if it still exists. The
    // pointer needs no such rule: the screen on top catches it.
    void SetModal(GameObject* root);
    GameObject* modal() const { return modal_.Get(); }

private:
    struct Pointer {
        int id = 0;
        bool seen = false;      // reported this frame
        bool finished = false;  // released: dropped at the start of the next frame
        bool down = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position{0}, pressPosition{0};
        Ref<Selectable> hoverSelectable;
        Ref<PointerEvents> hoverEvents;
        Ref<Selectable> pressed;
        Ref<PointerEvents> pressedEvents;
        Ref<ScrollRect> scroll;
        Ref<Joystick> joystick;
    };
    struct Handlers {
        bool hit = false;  // an element catching the pointer is under it
        Selectable* selectable = nullptr;
        PointerEvents* events = nullptr;
        ScrollRect* scroll = nullptr;
        Joystick* joystick = nullptr;
        bool joystickFirst = false;  // the joystick is nearer the hit than the selectable
    };

    void HandlePointers();
    Pointer& PointerFor(int id, Vec2 position);
    // One pointer's frame: hover, then a press, a drag or a release (a click when it is over the
    // button it pressed).
    void Track(Pointer& p, Vec2 position, bool began, bool ended, float dragThreshold);
    void Release(Pointer& p, const Handlers& now);
    void Hover(Pointer& p, const Handlers& now);
    Handlers HandlersAt(Vec2 windowPoint) const;
    void Navigate();
    Selectable* FindInDirection(const Selectable& from, Vec2 direction) const;
    // Navigable, and inside the modal screen while there is one.
    bool Reachable(const Selectable& s) const;
    void RefreshControls();

    UiLayoutLists lists_;
    UiLayoutPass::Scratch scratch_;
    bool stale_ = false;  // the render phase has begun since the last layout
    std::vector<Pointer> pointers_;
    std::vector<Ref<Joystick>> liveJoysticks_;
    ObjectRef modal_;
    ObjectRef selectedBeforeModal_;
};

}  // namespace Platform
