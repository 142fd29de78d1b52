/*
 * Keeps a material's named properties. Two reserved names map straight to the public fields, so a
 * value set by name and one set on the field are the same; other names live in two lists of pairs,
 * searched from the front by Put and Get.
 */
#include "platform/render/material.h"


namespace Platform {
namespace {
const Name kColor("_Color");
const Name kMainTex("_MainTex");

template <class V>
void Put(std::vector<std::pair<Name, V>>& list, Name property, V value) {
    // Overwriting in place keeps each name at most once per list, so the first match Get finds is
    // the only one.
    for (auto& [n, v] : list)
        if (n == property) {
            v = value;
            return;
        }
    list.emplace_back(property, value);
}

// The pointer aims into the vector, so a later Put that adds a name can invalidate it.
template <class V>
const V* Get(const std::vector<std::pair<Name, V>>& list, Name property) {
    for (const auto& [n, v] : list)
        if (n == property) return &v;
    return nullptr;
}
}  // namespace

Material::Material(std::string name_, Color color_) : color(color_) { name = std::move(name_); }

const Material& Material::Default() {
    static const Material material("Default");
    return material;
}

void Material::SetColor(Name property, Color c) {
    if (property == kColor) {
        color = c;
        return;
    }
    Put(colors_, property, c);
}

Color Material::GetColor(Name property) const {
    if (property == kColor) return color;
    const Color* c = Get(colors_, property);
    return c ? *c : Color{};
}

void Material::SetTexture(Name property, Texture* texture) {
    if (property == kMainTex) {
        mainTexture = texture;
        return;
    }
    Put(textures_, property, texture);
}

Texture* Material::GetTexture(Name property) const {
    if (property == kMainTex) return mainTexture;
    Texture* const* t = Get(textures_, property);
    return t ? *t : nullptr;
}

bool Material::HasProperty(Name property) const {
    if (property == kColor || property == kMainTex) return true;
    // A texture set to null still counts, because Get returns the address of the entry.
    return Get(colors_, property) || Get(textures_, property);
}

}  // namespace Platform
