/*
 * Lays out a group's active children in two passes along its axis: one adds up their sizes and
 * gaps, the next walks a cursor from child to child and writes the placements. ChildrenExtent does
 * only the measuring and changes nothing, while Arrange repeats the sum without padding and then
 * moves the children. Arrange collapses a child's anchors to one point, so from then on that
 * child's size is its sizeDelta and no longer follows the group's size.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

std::string Padding::ToString() const {
    return "(left " + FormatFloat(left) + ", right " + FormatFloat(right) + ", top " + FormatFloat(top) +
           ", bottom " + FormatFloat(bottom) + ")";
}

namespace {

// A child's size along `axis` inside a group rectangle of `groupSize`.
float ChildSize(const RectTransform& child, int axis, Vec2 groupSize) {
    return (child.anchorMax[axis] - child.anchorMin[axis]) * groupSize[axis] + child.sizeDelta[axis];
}

template <class F>
void ForEachLaidOutChild(const GameObject& group, F&& f) {
    // Inactive children and those without a RectTransform are skipped, so they take up neither
    // room nor a gap.
    for (const ObjectRef& r : group.children()) {
        GameObject* child = r.Get();
        if (!child || !child->activeSelf()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) f(*rt);
    }
}

}  // namespace

float LayoutGroup::ChildrenExtent(Vec2 groupSize) const {
    const int axis = IsVertical() ? 1 : 0;
    float total = 0;
    int count = 0;
    ForEachLaidOutChild(gameObject(), [&](RectTransform& c) {
        total += ChildSize(c, axis, groupSize);
        ++count;
    });
    // There is one gap fewer than children; the test keeps an empty group from subtracting a gap.
    if (count > 1) total += spacing * float(count - 1);
    return total + (axis == 1 ? padding.top + padding.bottom : padding.left + padding.right);
}

void LayoutGroup::Arrange(const Rect& self) const {
    const bool column = IsVertical();
    const int along = column ? 1 : 0, across = 1 - along;
    const Vec2 groupSize(self.width, self.height);
    const Vec2 inner(self.width - padding.left - padding.right, self.height - padding.top - padding.bottom);
    const bool stretch = column ? childControlWidth : childControlHeight;

    float total = 0;
    int count = 0;
    ForEachLaidOutChild(gameObject(), [&](RectTransform& c) {
        total += ChildSize(c, along, groupSize);
        ++count;
    });
    if (count > 1) total += spacing * float(count - 1);

    // Distances are measured from the group's upper-left inner corner, rightwards and downwards.
    const Vec2 align = AnchorFraction(childAlignment);
    // AnchorFraction counts y from the bottom, but the cursor runs downwards, so y is flipped:
    // UpperLeft (0, 1) becomes (0, 0).
    const Vec2 alignFromTopLeft(align.x, 1 - align.y);
    // The free room is shared out by the alignment: 200 units inside, 140 used and a middle
    // alignment start the cursor at 30. With 260 used it starts at -30, so the overflow is equal
    // at both ends.
    float cursor = (inner[along] - total) * alignFromTopLeft[along];
    ForEachLaidOutChild(gameObject(), [&](RectTransform& c) {
        Vec2 size;
        // Sizes must be read before the anchors and sizeDelta they come from are overwritten
        // below.
        size[along] = ChildSize(c, along, groupSize);
        size[across] = stretch ? inner[across] : ChildSize(c, across, groupSize);
        Vec2 offset;
        offset[along] = cursor;
        offset[across] = (inner[across] - size[across]) * alignFromTopLeft[across];
        cursor += size[along] + spacing;

        c.anchorMin = Vec2(0, 1);
        c.anchorMax = Vec2(0, 1);
        c.sizeDelta = size;
        const float left = padding.left + offset.x, top = padding.top + offset.y;
        // The position is the pivot's offset from the group's upper left corner with y upwards,
        // hence the minus: a child 40 high with its top at 10 and pivot 0.5 gets y = -30.
        c.SetAnchoredPosition(Vec2(left + c.pivot.x * size.x, -(top + (1 - c.pivot.y) * size.y)));
    });
}

}  // namespace Platform
