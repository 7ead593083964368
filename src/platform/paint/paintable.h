#pragma once

#include <optional>

#include "platform/paint/paintable_texture.h"

namespace bauble {

// Makes the MeshRenderer on its node paintable. While it is enabled, the PaintableTextures on the node are
// live; disabling it and enabling it again gives each a fresh texture, which is how a texture added later
// takes its place and how paint is wiped. Brushes and rays find the paintables that are enabled.
class Paintable : public Component {
public:
    Ref<MeshRenderer> Renderer() const { return node->Get<MeshRenderer>(); }
    // Those on the node, of one group or of all.
    std::vector<Ref<PaintableTexture>> Textures(std::optional<int> group = std::nullopt) const;

    // The enabled ones, in the order in which they were enabled.
    static const std::vector<Paintable*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Paints one stroke onto `target` when there is one; else onto the textures of `group` on `on`, or without it
// on every enabled Paintable that the brush reaches.
void PaintStroke(const PaintBrush& brush, Ref<PaintableTexture> target, int group,
                 Ref<Paintable> on = nullptr);

}  // namespace bauble
