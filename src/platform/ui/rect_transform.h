// The placement of an interface element inside its parent's rectangle:
//
//   anchorMin / anchorMax   corners of the anchor box, as fractions of the parent's rectangle
//                           (equal corners anchor to one point; apart, the element stretches)
//   sizeDelta               the element's size minus the anchor box's size (its size, when the
//                           anchors meet in one point)
//   pivot                   the point of the element (fractions of its own size) that
//                           anchoredPosition places, and about which its object's scale applies
//   anchoredPosition        the pivot's offset from the anchor box's pivot point; held in the
//                           object's local position (x, y), so clip animations of the position
//                           move interface elements too
//
// Units are canvas units (see Canvas); the root canvas's rectangle is the window. Rectangles are
// axis-aligned: an object's local scale (x, y) applies, its rotation is left to the renderer.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {

enum class RectAxis { Horizontal, Vertical };

// An element's placement in window pixels: window point = origin + scale * local point, where
// local points are measured from the element's pivot.
struct UiFrame {
    Vec2 origin{0};
    Vec2 scale{1};
    Rect rect;  // the element's rectangle in its own units, pivot at (0, 0)

    // The rectangle in window pixels (origin at the lower left).
    Rect WindowRect() const {
        const Vec2 a = origin + scale * Vec2(rect.x, rect.y);
        const Vec2 b = origin + scale * Vec2(rect.x + rect.width, rect.y + rect.height);
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

class RectTransform : public Component {
    POCKET_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The element's rectangle in its own units, measured from its pivot (x and y are the lower
    // left corner's offset, so x = -pivot.x * width).
    Rect rect() const;
    // Sets sizeDelta so that the size along `axis` becomes `size` with the present anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // The rectangle in window pixels for the current window size.
    Rect ScreenRect() const;
    // True if the window point lies inside ScreenRect().
    bool ContainsScreenPoint(Vec2 windowPoint) const;
    // The placement in window pixels for the current window size.
    UiFrame Frame() const;

    // The placement the interface system's last layout pass gave it.
    const UiFrame& laidOut() const { return laidOut_; }

    // The placement of a child with this placement inside a parent placed at `parent` (inline:
    // the layout pass runs it for every element each frame).
    UiFrame FrameIn(const UiFrame& parent) const {
        const Vec2 parentMin(parent.rect.x, parent.rect.y);
        const Vec2 parentSize(parent.rect.width, parent.rect.height);
        const Vec2 lo = parentMin + anchorMin * parentSize;
        const Vec2 hi = parentMin + anchorMax * parentSize;
        const Vec2 size = (hi - lo) + sizeDelta;
        const Vec3 p = gameObject().localPosition();
        const Vec2 pivotAt = lo + (hi - lo) * pivot + Vec2(p.x, p.y);
        const Vec3 s = gameObject().localScale();
        UiFrame f;
        f.origin = parent.origin + parent.scale * pivotAt;
        f.scale = parent.scale * Vec2(s.x, s.y);
        f.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        return f;
    }
    // The frame of a root canvas for a window of `screenSize` pixels.
    static UiFrame CanvasFrame(const class Canvas& canvas, Vec2 screenSize);

    static void Describe(ClassBuilder<RectTransform>& b);

private:
    friend class UiLayoutPass;
    UiFrame laidOut_;  // set by the interface system's last layout pass
};

}  // namespace Platform
