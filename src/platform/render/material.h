// How a surface looks: a colour ("_Color"), a main texture ("_MainTex") tinted by that colour,
// and whether it is see-through (drawn after every opaque thing, blended by alpha). Further
// colour and texture properties are kept by name for game code that sets its own. Renderers
// share a material (changing it changes every renderer that uses it) until one asks for its own
// copy. Materials made in code are assets of the resource store, made once per key:
//
//   Material& red = Resources::Make<Material>("lanes/Car", [](Material& m) { m.color = {1, 0, 0, 1}; });
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/resources/asset.h"

namespace Platform {

class Texture;

class Material : public Asset {
public:
    Color color;                     // "_Color"
    Texture* mainTexture = nullptr;  // "_MainTex"
    bool transparent = false;
    bool lit = true;  // shaded by the scene's light; unlit materials show their colour as it is

    explicit Material(std::string name = "Default", Color color = Color{});

    // What a renderer without a material draws with (plain white, lit).
    static const Material& Default();

    // Named properties: "_Color" and "_MainTex" are `color` and `mainTexture`; other names are
    // kept beside them. Reading a property never set gives white / none.
    void SetColor(Name property, Color c);
    Color GetColor(Name property) const;
    void SetTexture(Name property, Texture* texture);
    Texture* GetTexture(Name property) const;
    bool HasProperty(Name property) const;

private:
    std::vector<std::pair<Name, Color>> colors_;
    std::vector<std::pair<Name, Texture*>> textures_;
};

}  // namespace Platform
