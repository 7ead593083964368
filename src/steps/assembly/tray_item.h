// The holders and gems that finish a ring: each model of one carries a `Pedestal` or a `Jewel`, which the
// menus and the trays read.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace bauble {

// What a holder and a gem share: their id in their list, their new badge and the renderer of their model.
class TrayItem : public Component {
public:
    // Shown while the item is new; a model that is only ever picked from a menu has none.
    OptionalRef<Node> newIcon;
    // Where the tweezer grips it.
    OptionalRef<Node> tweezerTarget;
    Ref<Node> model;
    // The item's id in its list. (The engine's object id is `Id()`.)
    int id = 0;

    COPIED_FIELDS(Component, newIcon, tweezerTarget, model, id, isNew)

    bool IsNew() const { return isNew; }
    void SetIsNew(bool value);
    Ref<Node> GetTweezerTargetTransform() const { return tweezerTarget; }
    Ref<MeshRenderer> CachedRenderer() const { return cachedRenderer; }
    // On the model's renderer.
    void SetMaterial(Asset<Material> material);

protected:
    void Awake() override;

private:
    bool isNew = false;
    Ref<MeshRenderer> cachedRenderer;
};

// A holder, set on top of a ring, in which a gem sits at the holder's origin.
class Pedestal : public TrayItem {};

class Jewel : public TrayItem {};

}  // namespace bauble
