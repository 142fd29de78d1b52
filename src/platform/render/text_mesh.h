// Text standing in the world (score pop-ups, labels), drawn in its object's x-y plane facing -z.
// A line is characterSize × fontSize / 10 world units high (fontSize 0 stands for 13); `anchor`
// says which point of the text block sits at the object's position, `alignment` how lines line
// up with each other. Lines break at "\n".
#pragma once

#include <string>

#include "platform/animation/animated_color.h"
#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"

namespace Platform {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component, public AnimatedColor {
    POCKET_COMPONENT(TextMesh)
public:
    std::string text;
    Color color;
    int fontSize = 0;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;

    // The height of one line in world units, before the object's scale.
    float lineHeight() const { return characterSize * float(fontSize > 0 ? fontSize : 13) / 10.0f; }

    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }

    static void Describe(ClassBuilder<TextMesh>& b) {
        b.Field("text", &TextMesh::text);
        b.Field("color", &TextMesh::color);
        b.Field("fontSize", &TextMesh::fontSize);
        b.Field("characterSize", &TextMesh::characterSize);
        b.Field("anchor", &TextMesh::anchor);
        b.Field("alignment", &TextMesh::alignment);
        b.Field("lineSpacing", &TextMesh::lineSpacing);
    }
};

}  // namespace Platform
