/*
 * Makes each material from a shader name and a main colour through Tinted, then sets the
 * properties and draw state that its kind needs. Metal builds on Paint and so takes over its
 * shader, roughness and merging.
 */
#include "content/kit/materials.h"

namespace bauble::kit {
namespace {

Asset<Material> Tinted(std::string shader, Color color) {
    auto material = MakeAsset<Material>(std::move(shader));
    material->SetMainColor(color);
    return material;
}

}  // namespace

Asset<Material> Matte(Color color) {
    Asset<Material> material = Tinted("matte", color);
    material->mergesRuns = true;
    return material;
}

Asset<Material> Paint(Color color, float roughness) {
    Asset<Material> material = Tinted("lit", color);
    material->SetFloat("_Roughness", roughness);
    material->mergesRuns = true;
    return material;
}

Asset<Material> Metal(Color color, float roughness) {
    Asset<Material> material = Paint(color, roughness);
    material->SetFloat("_Metallic", 1);
    return material;
}

Asset<Material> Glass(Color color, float frost, float face) {
    Asset<Material> material = Tinted("glass", color);
    material->SetFloat("_Frost", frost);
    material->SetFloat("_Face", face);
    material->MakeTransparent(Blend::Premultiplied);
    // Blending depends on the order of drawing, so the far side goes before the near one.
    material->cull = Cull::BackThenFront;
    material->mergesRuns = true;
    return material;
}

Asset<Material> Gem(Color color) { return Tinted("gem", color); }

Asset<Material> Glow(Color color) { return Tinted("glow", color); }

Asset<Material> Unlit(Color color) {
    Asset<Material> material = Tinted("unlit", color);
    // The choice is made once, from the alpha of the colour passed in.
    if (color.a < 1) material->MakeTransparent();
    return material;
}

}  // namespace bauble::kit
