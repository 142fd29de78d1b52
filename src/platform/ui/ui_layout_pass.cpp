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

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UiLayoutPass::Run(World& world, Vec2 screenSize, UiLayoutLists& out, Scratch& scratch) {
    out.Clear();
    scratch.scopes.clear();
    std::vector<Canvas*>& canvases = scratch.canvases;
    canvases.clear();
    world.FindComponents(Canvas::StaticClass(), scratch.found);
    for (Component* found : scratch.found) {
        Canvas* c = static_cast<Canvas*>(found);
        if (c->enabled() && Canvas::RootOf(c->gameObject()) == c) canvases.push_back(c);
    }
    // Insertion sort: stable like std::stable_sort, but without its scratch buffer each frame.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    UiLayoutPass pass(screenSize, out, scratch);
    for (Canvas* c : canvases) {
        const UiFrame frame = RectTransform::CanvasFrame(*c, screenSize);
        pass.Visit(c->gameObject(), frame, false, Rect{}, c);
    }
}

void UiLayoutPass::Visit(GameObject& o, const UiFrame& parent, bool clipped, Rect clip, const Canvas* root) {
    if (!o.activeInHierarchy()) return;
    const UiParts parts = PartsOf(o);
    if (parts.canvas && !parts.canvas->enabled()) return;
    const bool isRoot = root && &root->gameObject() == &o;
    RectTransform* rt = parts.rect;

    if (rt && !isRoot) {
        if (parts.layout && parts.layout->fitToChildren) {
            const int axis = parts.layout->IsVertical() ? 1 : 0;
            const UiFrame before = rt->FrameIn(parent);
            const Vec2 size(before.rect.width, before.rect.height);
            rt->sizeDelta[axis] += parts.layout->ChildrenExtent(size) - size[axis];
        }
        for (auto it = scratch_.scopes.rbegin(); it != scratch_.scopes.rend(); ++it)
            if (it->content == &o) {
                PlaceContent(*it, *rt, parent);
                break;
            }
    }

    const UiFrame frame = isRoot ? parent : rt ? rt->FrameIn(parent) : parent;
    const Rect window = frame.WindowRect();
    if (rt) rt->laidOut_ = frame;
    if (Graphic* g = parts.graphic) {
        g->windowRect_ = window;
        g->pixelScale_ = frame.scale;
        g->clipped_ = clipped;
        g->clipRect_ = clip;
        out_.graphics.push_back(g);
    }
    if (parts.selectable) out_.selectables.push_back(parts.selectable);
    if (parts.joystick) out_.joysticks.push_back(parts.joystick);

    bool pushed = false;
    if (ScrollRect* s = parts.scroll) {
        RectTransform* viewport = s->viewport.Get();
        RectTransform* content = s->content.Get();
        s->pixelScale_ = frame.scale;
        s->hidden_ = Vec2(0);
        scratch_.scopes.push_back({s, viewport ? &viewport->gameObject() : &o,
                                   content ? &content->gameObject() : nullptr, window});
        pushed = true;
    }
    bool childClipped = clipped;
    Rect childClip = clip;
    for (ScrollScope& scope : scratch_.scopes)
        if (scope.viewport == &o) {
            scope.viewportRect = window;
            childClip = childClipped ? Intersect(childClip, window) : window;
            childClipped = true;
        }

    if (parts.layout && !isRoot) parts.layout->Arrange(frame.rect);
    for (const ObjectRef& r : o.children())
        if (GameObject* child = r.Get()) Visit(*child, frame, childClipped, childClip, root);
    if (pushed) scratch_.scopes.pop_back();
}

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
        if (!scrolls[a] || parent.scale[a] == 0) continue;
        const float hidden = cSize[a] - vSize[a];
        // Position 0 puts the content's low edge (bottom, left) on the view's, 1 its high edge.
        const float lowAligned = vLo[a] - cLo[a];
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
