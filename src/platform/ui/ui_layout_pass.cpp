/*
 * Turns the canvases of a world into placed interface elements and the lists that drawing and
 * input work from. Run checks whether the flat plan still fits, rebuilds it if not, sorts the root
 * canvases and walks the elements of each by index. In the plan a parent comes before its
 * children, so one forward loop can take each parent's frame and clip from scratch_.placed without
 * recursion. Scroll views being walked sit on scratch_.scopes, which starts and ends each root
 * canvas empty. The scratch vectors keep their capacity between passes.
 */
#include "platform/ui/ui_layout_pass.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_parts.h"

namespace Platform {

namespace {

// Rectangles that don't meet give zero size, never a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The lists are compared in order, so a reordered set of canvases also makes a new plan. Elements
// hold raw object pointers, so a plan that fails here must not be walked.
bool UiLayoutPass::PlanHolds(const Plan& plan, const std::vector<Component*>& found) {
    if (!plan.made || found != plan.canvases) return false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The same component at the same address on a new object is another canvas.
        const GameObject& o = found[i]->gameObject();
        if (plan.canvasObjects[i].Get() != &o || o.structureStamp() > plan.sealedAt) return false;
    }
    return true;
}

// canvasObjects takes an entry for every canvas, also for the nested and switched-off ones skipped
// below, because PlanHolds pairs it with canvases by index.
void UiLayoutPass::MakePlan(Plan& plan, const std::vector<Component*>& found) {
    plan.canvases = found;
    plan.canvasObjects.clear();
    plan.roots.clear();
    plan.elements.clear();
    for (Component* c : found) {
        plan.canvasObjects.push_back(c->gameObject().ref());
        Canvas* canvas = static_cast<Canvas*>(c);
        if (!canvas->enabled() || Canvas::RootOf(c->gameObject()) != canvas) continue;
        // The root's own place is passed as its parent. If its object is inactive nothing is
        // added, first equals end, and Place returns at once.
        const std::uint32_t first = std::uint32_t(plan.elements.size());
        AddElements(plan, c->gameObject(), first);
        plan.roots.push_back({canvas, first, std::uint32_t(plan.elements.size())});
    }
    // Sealed only after the walk, so that the stamp covers the structure just recorded.
    plan.sealedAt = GameObject::SealStructure();
    plan.made = true;
}

// Numbers the subtree depth first. A root with children A and C, where A has a child B, gets
// places 0 root, 1 A, 2 B, 3 C and ends 4, 3, 3, 4. An inactive object or a switched-off canvas
// leaves out its whole subtree.
void UiLayoutPass::AddElements(Plan& plan, GameObject& o, std::uint32_t parent) {
    if (!o.activeInHierarchy()) return;
    const UiParts parts = PartsOf(o);
    if (parts.canvas && !parts.canvas->enabled()) return;
    const std::uint32_t at = std::uint32_t(plan.elements.size());
    plan.elements.push_back({&o, parts, parent, 0});
    for (const ObjectRef& r : o.children())
        if (GameObject* child = r.Get()) AddElements(plan, *child, at);
    // Indexed again instead of keeping a reference from the push, since adding the children may
    // have reallocated the vector.
    plan.elements[at].end = std::uint32_t(plan.elements.size());
}

void UiLayoutPass::Run(World& world, Vec2 screenSize, UiLayoutLists& out, Scratch& scratch) {
    out.Clear();
    scratch.scopes.clear();
    world.FindComponents(Canvas::StaticClass(), scratch.found);
    Plan& plan = scratch.plan;
    if (!PlanHolds(plan, scratch.found)) MakePlan(plan, scratch.found);
    scratch.placed.resize(plan.elements.size());
    std::vector<RootCanvas>& sorted = scratch.sorted;
    // Sorting a copy leaves plan.roots in world order, so canvases with equal sortingOrder keep
    // that order on every pass.
    sorted = plan.roots;
    // Insertion sort: stable like std::stable_sort, but without its scratch buffer each frame.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        for (std::size_t j = i; j > 0 && sorted[j].canvas->sortingOrder < sorted[j - 1].canvas->sortingOrder; --j)
            std::swap(sorted[j], sorted[j - 1]);
    UiLayoutPass pass(screenSize, out, scratch);
    for (const RootCanvas& root : sorted) pass.Place(root);
}

void UiLayoutPass::Place(const RootCanvas& root) {
    if (root.first == root.end) return;
    std::vector<ScrollScope>& scopes = scratch_.scopes;
    const std::vector<Element>& elements = scratch_.plan.elements;
    PlaceElement(root.first, RectTransform::CanvasFrame(*root.canvas, screen_), false, Rect{}, true);
    for (std::uint32_t i = root.first + 1; i < root.end; ++i) {
        while (!scopes.empty() && scopes.back().end <= i) scopes.pop_back();
        const Placed& parent = scratch_.placed[elements[i].parent];
        PlaceElement(i, parent.frame, parent.clipped, parent.clip, false);
    }
    scopes.clear();
}

// The order of steps matters: fitting settles the size, PlaceContent needs that size to work out
// the position, and only then is the final frame taken. The root canvas skips the first two, its
// frame being given by the window.
void UiLayoutPass::PlaceElement(std::uint32_t i, const UiFrame& parent, bool clipped, Rect clip, bool isRoot) {
    const Element& e = scratch_.plan.elements[i];
    GameObject& o = *e.object;
    const UiParts& parts = e.parts;
    RectTransform* rt = parts.rect;
    std::vector<ScrollScope>& scopes = scratch_.scopes;

    if (rt && !isRoot) {
        if (parts.layout && parts.layout->fitToChildren) {
            const int axis = parts.layout->IsVertical() ? 1 : 0;
            const UiFrame before = rt->FrameIn(parent);
            const Vec2 size(before.rect.width, before.rect.height);
            // Only the difference is added: a group 240 long whose children need 300 grows by 60
            // on its main axis.
            rt->sizeDelta[axis] += parts.layout->ChildrenExtent(size) - size[axis];
        }
        // Searched from the innermost scroll view outwards, and only the first match places the
        // object.
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
            if (it->content == &o) {
                PlaceContent(*it, *rt, parent);
                break;
            }
    }

    // An object without a rectangle transform passes its parent's frame on to its children
    // unchanged.
    const UiFrame frame = isRoot ? parent : rt ? rt->FrameIn(parent) : parent;
    const Rect window = frame.WindowRect();
    if (rt) rt->laidOut_ = frame;
    if (Graphic* g = parts.graphic) {
        g->windowRect_ = window;
        g->pixelScale_ = frame.scale;
        // This is the clip inherited from above, so a viewport's own graphic isn't cut by the
        // viewport itself.
        g->clipped_ = clipped;
        g->clipRect_ = clip;
        out_.graphics.push_back(g);
    }
    if (parts.selectable) out_.selectables.push_back(parts.selectable);
    if (parts.joystick) out_.joysticks.push_back(parts.joystick);

    if (ScrollRect* s = parts.scroll) {
        RectTransform* viewport = s->viewport.Get();
        RectTransform* content = s->content.Get();
        s->pixelScale_ = frame.scale;
        s->hidden_ = Vec2(0);
        // Without a viewport the scroll view's object serves as one, which is why the scope is
        // pushed before the viewport test below. Until a separate viewport is visited, the scroll
        // view's own window rectangle stands in for it.
        scopes.push_back({s, viewport ? &viewport->gameObject() : &o, content ? &content->gameObject() : nullptr,
                          window, e.end});
    }
    Placed& placed = scratch_.placed[i];
    placed.frame = frame;
    placed.clipped = clipped;
    placed.clip = clip;
    for (ScrollScope& scope : scopes)
        if (scope.viewport == &o) {
            scope.viewportRect = window;
            // Nested viewports narrow the clip: 0 to 100 inherited and a window of 60 to 160 leave
            // 60 to 100.
            placed.clip = placed.clipped ? Intersect(placed.clip, window) : window;
            placed.clipped = true;
        }

    if (parts.layout && !isRoot) parts.layout->Arrange(frame.rect);
}

// Measures the content with its scrolled axes at position 0, then works out the shift from there.
// An axis that doesn't scroll keeps its position.
void UiLayoutPass::PlaceContent(const ScrollScope& scope, RectTransform& content, const UiFrame& parent) {
    ScrollRect& s = *scope.scroll;
    const bool scrolls[2] = {s.horizontal, s.vertical};
    Vec2 at = content.anchoredPosition();
    for (int a = 0; a < 2; ++a)
        if (scrolls[a]) at[a] = 0;
    content.SetAnchoredPosition(at);
    const Rect c = content.FrameIn(parent).WindowRect();
    const Rect& v = scope.viewportRect;
    const float cLo[2] = {c.x, c.y}, cSize[2] = {c.width, c.height};
    const float vLo[2] = {v.x, v.y}, vSize[2] = {v.width, v.height};
    for (int a = 0; a < 2; ++a) {
        // A zero scale can't be divided by; that axis stays at position 0 with nothing hidden.
        if (!scrolls[a] || parent.scale[a] == 0) continue;
        const float hidden = cSize[a] - vSize[a];
        // Position 0 puts the content's low edge (bottom, left) on the view's, 1 its high edge.
        const float lowAligned = vLo[a] - cLo[a];
        // With the view at 100 and 200 tall, and content at 100 and 500 tall, lowAligned is 0 and
        // highAligned 300 - 600 = -300. Position 0.5 then gives -150 pixels, which at scale 2 is
        // stored as -75.
        const float highAligned = (vLo[a] + vSize[a]) - (cLo[a] + cSize[a]);
        float offset;
        if (hidden > 0) offset = lowAligned + (highAligned - lowAligned) * s.Position(a);
        else offset = a == 1 ? highAligned : lowAligned;  // short content sits at the top left
        at[a] = offset / parent.scale[a];
        s.hidden_[a] = std::max(hidden, 0.0f);
    }
    content.SetAnchoredPosition(at);
}

}  // namespace Platform
