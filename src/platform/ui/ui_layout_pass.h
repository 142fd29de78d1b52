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
// Design: the walk itself (which objects are active, in which order, and the interface parts
// of each) changes only when a hierarchy's structure does, so it is kept as a flat plan: the
// active elements of every root canvas in visit order, each with its parts, its parent's place
// and the end of its subtree. A pass reuses the plan while the canvases are the same ones and
// no root canvas's structure stamp (GameObject::structureStamp) is newer than the plan; else it
// makes a new one first. Placement, fitting and the lists are worked out on every pass.
//
// Scroll views being walked are kept on a small stack so that an element can tell whether it is
// the content or the viewport of one of them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace Platform {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Joystick;
class ScrollRect;
class Selectable;
class World;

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
        std::uint32_t end;  // one past the scroll view's last element in the plan
    };
    // One active element of the plan.
    struct Element {
        GameObject* object;
        UiParts parts;
        std::uint32_t parent;  // the parent element's place; the root canvas's is its own
        std::uint32_t end;     // one past the last element of its subtree
    };
    struct RootCanvas {
        Canvas* canvas;
        std::uint32_t first, end;  // its elements; none when its object is switched off
    };
    // Where an element was placed, for its children.
    struct Placed {
        UiFrame frame;
        bool clipped;
        Rect clip;
    };
    struct Plan {
        bool made = false;
        std::uint64_t sealedAt = 0;       // structure stamps up to this are included
        std::vector<Component*> canvases;  // every canvas found when it was made, in world order
        std::vector<ObjectRef> canvasObjects;
        std::vector<RootCanvas> roots;  // in world order; sorted by sortingOrder each pass
        std::vector<Element> elements;
    };
    struct Scratch {
        std::vector<Component*> found;
        std::vector<RootCanvas> sorted;
        std::vector<Placed> placed;
        std::vector<ScrollScope> scopes;
        Plan plan;
    };

    // Lays out every root canvas of `world` for a window of `screenSize` pixels into `out`.
    static void Run(World& world, Vec2 screenSize, UiLayoutLists& out, Scratch& scratch);

private:
    UiLayoutPass(Vec2 screen, UiLayoutLists& out, Scratch& scratch) : screen_(screen), out_(out), scratch_(scratch) {}
    static bool PlanHolds(const Plan& plan, const std::vector<Component*>& found);
    static void MakePlan(Plan& plan, const std::vector<Component*>& found);
    static void AddElements(Plan& plan, GameObject& o, std::uint32_t parent);
    void Place(const RootCanvas& root);
    void PlaceElement(std::uint32_t i, const UiFrame& parent, bool clipped, Rect clip, bool isRoot);
    void PlaceContent(const ScrollScope& scope, RectTransform& content, const UiFrame& parent);

    Vec2 screen_;
    UiLayoutLists& out_;
    Scratch& scratch_;
};

}  // namespace Platform
