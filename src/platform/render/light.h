// The scene's sun: a directional light shining along its object's forward, with a colour, an
// intensity and the ambient light that fills the shadowed sides. The first active light lights
// the scene; without one, a light from above and in front is assumed.
#pragma once

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

class Light : public Component {
    POCKET_COMPONENT(Light)
public:
    Color color;
    float intensity = 1;
    Color ambient{0.4f, 0.4f, 0.45f, 1};

    static void Describe(ClassBuilder<Light>& b) {
        b.Field("color", &Light::color);
        b.Field("intensity", &Light::intensity);
        b.Field("ambient", &Light::ambient);
    }
};

}  // namespace Platform
