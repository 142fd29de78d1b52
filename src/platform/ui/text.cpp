/*
 * Registers a text's fields by name, first those shared by graphics through DescribeGraphic, then
 * the ones Text adds.
 */
#include "platform/ui/text.h"

#include "platform/render/material.h"

namespace Platform {

void Text::Describe(ClassBuilder<Text>& b) {
    DescribeGraphic(b);
    b.Field("text", &Text::text);
    b.Field("font", &Text::font);
    b.Field("fontSize", &Text::fontSize);
    b.Field("alignment", &Text::alignment);
    b.Field("bestFit", &Text::bestFit);
    b.Field("wrap", &Text::wrap);
    b.Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace Platform
