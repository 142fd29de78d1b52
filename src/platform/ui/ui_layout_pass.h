// One layout pass over the interface (see UiSystem): walks each root canvas depth first, in
// sorting order, and for every active element
//
//   1. fits a layout group's size to its children (fitToChildren)
//   2. places a scroll view's content by the view's normalized position, now that the content's
//      size is known
//   3. works out its placement in window pixels from its parent's (RectTransform::FrameIn) and
//      keeps it on the element for hit tests, joysticks and the renderer
//   4. lists its graphic (in draw order), selectable and joystick
//   5. lets a layout group place its children, which are visited next; a scroll view's viewport
//      clips everything below it
//
// Scroll views being walked are kept on a small stack so that an element can tell whether it is
// the content or the viewport of one of them.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Platform {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Joystick;
class RectTransform;
class ScrollRect;
class Selectable;
class World;
struct UiFrame;

struct UiLayoutLists {
    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;
    std::vector<Joystick*> joysticks;
    void Clear() {
        graphics.clear();
        selectables.clear();
        joysticks.clear();
    }
};

class UiLayoutPass {
public:
    struct ScrollScope {
        ScrollRect* scroll;
        const GameObject* viewport;
        const GameObject* content;
        Rect viewportRect;
    };
    struct Scratch {
        std::vector<Component*> found;
        std::vector<Canvas*> canvases;
        std::vector<ScrollScope> scopes;
    };

    // Lays out every root canvas of `world` for a window of `screenSize` pixels into `out`.
    static void Run(World& world, Vec2 screenSize, UiLayoutLists& out, Scratch& scratch);

private:
    UiLayoutPass(Vec2 screen, UiLayoutLists& out, Scratch& scratch) : screen_(screen), out_(out), scratch_(scratch) {}
    void Visit(GameObject& o, const UiFrame& parent, bool clipped, Rect clip, const Canvas* root);
    void PlaceContent(const ScrollScope& scope, RectTransform& content, const UiFrame& parent);

    Vec2 screen_;
    UiLayoutLists& out_;
    Scratch& scratch_;
};

}  // namespace Platform
