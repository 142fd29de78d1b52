/*
 * Turns anchors, pivot and local position into window pixels. Frame finds the root canvas, then
 * FrameOf recurses up to it and applies FrameIn on the way back down; rect, ScreenRect and
 * ContainsScreenPoint derive from that result. It is computed afresh on each call and does not use
 * the stored laidOut frame, so it reflects changes made since the last layout pass.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"

namespace Platform {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = gameObject().localPosition();
    return Vec2(p.x, p.y);
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 old = gameObject().localPosition();
    // Only x and y belong to the anchored position; the depth is kept.
    gameObject().SetLocalPosition(Vec3(p.x, p.y, old.z));
}

UiFrame RectTransform::CanvasFrame(const Canvas& canvas, Vec2 screenSize) {
    const float k = canvas.ScaleFor(screenSize);
    // A 1920 x 1080 window at scale 2 gives a 960 x 540 unit rectangle from (-480, -270), with its
    // origin at pixel (960, 540).
    const Vec2 size = screenSize / k;
    UiFrame f;
    f.origin = screenSize * 0.5f;
    f.scale = Vec2(k);
    f.rect = Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return f;
}

namespace {

// The placement of `o` found by walking up to `rootObject` (the root canvas's object, or none).
UiFrame FrameOf(const GameObject& o, const GameObject* rootObject, const Canvas* root, Vec2 screen) {
    // The root canvas ends the walk and takes its frame from the window alone; a RectTransform on
    // its object is not consulted.
    if (&o == rootObject) return RectTransform::CanvasFrame(*root, screen);
    UiFrame parent;
    if (const GameObject* p = o.parent()) {
        parent = FrameOf(*p, rootObject, root, screen);
    } else {
        parent.rect = Rect{0, 0, screen.x, screen.y};  // outside any canvas: plain window pixels
    }
    const RectTransform* rt = o.GetComponent<RectTransform>();
    // An object without a RectTransform hands its parent's frame on unchanged, so its own position
    // and scale do not count.
    return rt ? rt->FrameIn(parent) : parent;
}

}  // namespace

UiFrame RectTransform::Frame() const {
    const Vec2 screen(Screen::width(), Screen::height());
    const Canvas* root = Canvas::RootOf(gameObject());
    return FrameOf(gameObject(), root ? &root->gameObject() : nullptr, root, screen);
}

Rect RectTransform::rect() const { return Frame().rect; }

Rect RectTransform::ScreenRect() const { return Frame().WindowRect(); }

bool RectTransform::ContainsScreenPoint(Vec2 windowPoint) const { return ScreenRect().Contains(windowPoint); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int a = axis == RectAxis::Horizontal ? 0 : 1;
    const Rect r = rect();
    const float current = a == 0 ? r.width : r.height;
    // The size is the anchor box plus sizeDelta, so adding the difference is enough: a stretched
    // element 300 wide with sizeDelta -20, set to 250, gets -70.
    sizeDelta[a] += size - current;
}

void RectTransform::Describe(ClassBuilder<RectTransform>& b) {
    b.Field("anchorMin", &RectTransform::anchorMin);
    b.Field("anchorMax", &RectTransform::anchorMax);
    b.Field("pivot", &RectTransform::pivot);
    b.Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Platform
