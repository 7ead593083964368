/*
 * Flattens what decides a picture into one string of bytes, so that comparing pictures becomes
 * comparing strings. PictureKey writes the values of the whole pass first and then each item in
 * list order, so the same items in another order give another key. Counts and presence flags stand
 * before whatever varies in length, which keeps neighbouring fields from running into each other.
 */
#include "platform/render/picture_key.h"

#include <type_traits>

#include "platform/render/lighting.h"
#include "platform/render/screen.h"
#include "platform/scene/node.h"

namespace bauble {

void KeyWriter::AddText(std::string_view text) {
    // Without the length, "ab" and "c" would leave the same bytes as "a" and "bc".
    Add(text.size());
    bytes.append(text);
}

void KeyWriter::AddPlace(const DrawItem& item) {
    Add(item.mesh);
    Add(item.mesh->OnGpu().stamp);
    Add(item.submesh);
    Add(item.firstIndex);
    Add(item.indexCount);
    Add(item.matrix);
}

void KeyWriter::AddTexture(const Texture* texture) {
    Add(texture);
    if (!texture) return;
    Add(texture->OnGpu().stamp);
    Add(texture->wrap);
    Add(texture->filter);
}

void KeyWriter::AddMaterial(const Material& material) {
    Add(&material);
    AddText(material.shader);
    Add(material.blend);
    Add(material.cull);
    Add(material.depthTest);
    Add(material.depthWrite);
    Add(material.queue);
    Add(material.smoothsOwnEdges);
    Add(material.mergesRuns);
    Add(material.Keywords().size());
    for (const std::string& keyword : material.Keywords()) AddText(keyword);
    Add(material.Properties().size());
    for (const auto& [name, value] : material.Properties()) {
        AddText(name);
        // The type's index goes first, so that values of two types with equal bytes still differ.
        Add(value.index());
        // Colour lists and textures have their own overloads, because their contents lie outside
        // the value; the rest go in as plain bytes.
        std::visit([this](const auto& each) { addValue(each); }, value);
    }
}

void KeyWriter::addValue(const std::vector<Color>& colors) {
    Add(colors.size());
    for (const Color& color : colors) Add(color);
}

void KeyWriter::addValue(const Asset<Texture>& texture) { AddTexture(texture.Get()); }

std::string PictureKey(const PictureInputs& inputs) {
    KeyWriter key;
    Gpu::PassValues values = inputs.values;
    const bool readsTime =
        std::ranges::any_of(inputs.items, [](const DrawItem& item) { return Gpu::ReadsTime(item); });
    // Clears the clock in the local copy only, so a scene without moving shaders has the same key
    // in each frame.
    if (!readsTime) values.time = 0;
    key.Add(values);
    key.Add(Screen::Size());
    key.AddOptional(inputs.clearColor);
    key.Add(inputs.lighting != nullptr);
    if (inputs.lighting) {
        key.Add(inputs.lighting->node->Position());
        key.Add(inputs.lighting->shadowStrength);
        key.Add(inputs.lighting->shadowRadius);
    }
    key.Add(inputs.items.size());
    for (const DrawItem& item : inputs.items) {
        key.AddPlace(item);
        key.AddMaterial(*item.material);
        key.AddTexture(item.texture);
        key.Add(item.sortOrder);
        key.AddOptional(item.scissor);
        key.Add(item.castsShadow);
        key.Add(item.shadowMesh);
    }
    return key.Take();
}

}  // namespace bauble
