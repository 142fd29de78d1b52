// Layout groups place their object's active children with a rectangle transform in a column
// (VerticalLayoutGroup) or a row (HorizontalLayoutGroup), in child order, inside the padding,
// `spacing` units apart. Each child keeps its own size along the group's axis; across it, a
// child fills the inner width (or height) when `childControlWidth` (`childControlHeight`) is on
// and is otherwise placed by `childAlignment`, which also places the whole column or row when
// it is shorter than the room. With `fitToChildren` the group's own size along its axis follows
// its children (a scroll view's content). Children's anchors are set to the group's upper left
// corner; their anchored positions and sizes are the group's to set.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"

namespace Platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    std::string ToString() const;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool fitToChildren = false;

    // True for a column, false for a row.
    virtual bool IsVertical() const = 0;
    // The group's size along its axis that holds every child with padding and spacing, for a
    // group rectangle of `groupSize` units.
    float ChildrenExtent(Vec2 groupSize) const;
    // Places the children inside `self`, the group's own rectangle (units).
    void Arrange(const Rect& self) const;

protected:
    template <class T>
    static void DescribeLayout(ClassBuilder<T>& b) {
        b.Field("padding", static_cast<Padding T::*>(&LayoutGroup::padding));
        b.Field("spacing", static_cast<float T::*>(&LayoutGroup::spacing));
        b.Field("childAlignment", static_cast<TextAnchor T::*>(&LayoutGroup::childAlignment));
        b.Field("childControlWidth", static_cast<bool T::*>(&LayoutGroup::childControlWidth));
        b.Field("childControlHeight", static_cast<bool T::*>(&LayoutGroup::childControlHeight));
        b.Field("fitToChildren", static_cast<bool T::*>(&LayoutGroup::fitToChildren));
    }
};

class VerticalLayoutGroup : public LayoutGroup {
    POCKET_COMPONENT(VerticalLayoutGroup)
public:
    bool IsVertical() const override { return true; }
    static void Describe(ClassBuilder<VerticalLayoutGroup>& b) { DescribeLayout(b); }
};

class HorizontalLayoutGroup : public LayoutGroup {
    POCKET_COMPONENT(HorizontalLayoutGroup)
public:
    bool IsVertical() const override { return false; }
    static void Describe(ClassBuilder<HorizontalLayoutGroup>& b) { DescribeLayout(b); }
};

}  // namespace Platform
