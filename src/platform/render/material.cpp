/*
 * Stores named values as variants in a map and reads them back by type, each getter with its own
 * default. Lookups compare the name as a view, so only a new property builds a string.
 */
#include "platform/render/material.h"

namespace bauble {

template <class T>
T Material::get(std::string_view name, T unset) const {
    // Null both for an unset name and for a value of another type, so what was set as a float
    // reads as unset through GetVector.
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : unset;
}

void Material::MakeTransparent(Blend mode) {
    blend = mode;
    depthWrite = false;
    queue = RenderQueue::TRANSPARENT;
}

bool Material::DrawsNothing() const {
    // An unset "_Color" reads as white with alpha 1, so such a material is still drawn.
    return shader == "unlit" && blend == Blend::Alpha && !depthWrite && MainColor().a == 0;
}

float Material::GetFloat(std::string_view name) const { return get(name, 0.0f); }

Vec4 Material::GetVector(std::string_view name) const { return get(name, Vec4(name == "_Color" ? 1 : 0)); }

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

std::vector<Color> Material::GetColorArray(std::string_view name) const {
    return get(name, std::vector<Color>());
}

// Unset gives all zeros, not the identity.
Mat4 Material::GetMatrix(std::string_view name) const { return get(name, Mat4(0)); }

Asset<Texture> Material::GetTexture(std::string_view name) const { return get(name, Asset<Texture>()); }

const Material::Value* Material::Find(std::string_view name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : &found->second;
}

void Material::set(std::string_view name, Value value) {
    // A property that is set again, as most are in each frame, costs no new key.
    if (const auto found = properties.find(name); found != properties.end()) {
        found->second = std::move(value);
    } else {
        properties.emplace(std::string(name), std::move(value));
    }
}

}  // namespace bauble
