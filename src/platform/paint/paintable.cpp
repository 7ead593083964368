/*
 * Joins enabled Paintables to a Roster and starts or stops the textures on their nodes with them,
 * so that PaintStroke can find them.
 */
#include "platform/paint/paintable.h"

#include "platform/scene/roster.h"

namespace bauble {

std::vector<Ref<PaintableTexture>> Paintable::Textures(std::optional<int> group) const {
    std::vector<Ref<PaintableTexture>> textures;
    node->ForEach<PaintableTexture>([&](PaintableTexture& texture) {
        if (!group || texture.group == *group) textures.push_back(&texture);
    });
    return textures;
}

const std::vector<Paintable*>& Paintable::All() { return Roster<Paintable>::Members(); }

void Paintable::OnEnable() {
    Roster<Paintable>::Join(this);
    for (const Ref<PaintableTexture>& texture : Textures()) {
        // A disabled texture is passed over here; its own OnEnable calls goLive later, if this
        // Paintable is enabled then.
        if (texture->IsActiveAndEnabled()) texture->goLive();
    }
}

void Paintable::OnDisable() {
    Roster<Paintable>::Leave(this);
    for (const Ref<PaintableTexture>& texture : Textures()) texture->stop();
}

void PaintStroke(const PaintBrush& brush, Ref<PaintableTexture> target, int group, Ref<Paintable> on) {
    if (target) {
        target->Paint(brush);
        return;
    }
    const std::vector<Paintable*> all = on ? std::vector{on.Get()} : Paintable::All();
    for (Paintable* paintable : all) {
        // Reach is not tested here: Paint returns early for a texture that is not live or whose
        // mesh the brush misses.
        for (const Ref<PaintableTexture>& texture : paintable->Textures(group)) texture->Paint(brush);
    }
}

}  // namespace bauble
