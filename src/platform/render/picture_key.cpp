#include "platform/render/picture_key.h"

#include <type_traits>

#include "platform/render/lighting.h"
#include "platform/render/screen.h"
#include "platform/scene/node.h"

namespace bauble {
namespace {

class KeyWriter {
public:
    // Of plain values, whose bytes are all that they hold.
    template <class T>
    requires std::is_standard_layout_v<T>
    void Add(const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void AddText(std::string_view text) {
        Add(text.size());
        bytes.append(text);
    }
    template <class T>
    void AddOptional(const std::optional<T>& value) {
        Add(value.has_value());
        if (value) Add(*value);
    }
    void AddTexture(const Texture* texture) {
        Add(texture);
        if (!texture) return;
        Add(texture->OnGpu().stamp);
        Add(texture->wrap);
        Add(texture->filter);
    }
    void AddMaterial(const Material& material) {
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
            Add(value.index());
            std::visit([this](const auto& each) { addValue(each); }, value);
        }
    }

    std::string Take() { return std::move(bytes); }

private:
    template <class T>
    void addValue(const T& value) {
        Add(value);
    }
    void addValue(const std::vector<Color>& colors) {
        Add(colors.size());
        for (const Color& color : colors) Add(color);
    }
    void addValue(const Asset<Texture>& texture) { AddTexture(texture.Get()); }

    std::string bytes;
};

}  // namespace

std::string PictureKey(const PictureInputs& inputs) {
    KeyWriter key;
    Gpu::PassValues values = inputs.values;
    const bool readsTime =
        std::ranges::any_of(inputs.items, [](const DrawItem& item) { return Gpu::ReadsTime(item); });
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
        key.Add(item.mesh);
        key.Add(item.mesh->OnGpu().stamp);
        key.Add(item.submesh);
        key.Add(item.firstIndex);
        key.Add(item.indexCount);
        key.AddMaterial(*item.material);
        key.AddTexture(item.texture);
        key.Add(item.matrix);
        key.Add(item.sortOrder);
        key.AddOptional(item.scissor);
        key.Add(item.castsShadow);
    }
    return key.Take();
}

}  // namespace bauble
