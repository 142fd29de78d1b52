#include "platform/render/renderer.h"

namespace Platform {

Material& Renderer::material() {
    if (!ownsCopy_) {
        // Copy before letting go of `keep_`: the material copied from may be the one it holds.
        auto copy = std::make_shared<Material>(drawMaterial());
        copy->name += " (Instance)";
        keep_ = std::move(copy);
        sharedMaterial = keep_.get();
        ownsCopy_ = true;
    }
    return *sharedMaterial;
}

}  // namespace Platform
