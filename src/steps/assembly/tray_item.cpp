/*
 * Keeps an item's badge in step with its flag and sets the model's material.
 */
#include "steps/assembly/tray_item.h"

namespace bauble {

void TrayItem::Awake() { cachedRenderer = model->Get<MeshRenderer>(); }

void TrayItem::SetIsNew(bool value) {
    isNew = value;
    if (newIcon) newIcon->SetActive(value);
}

void TrayItem::SetMaterial(Asset<Material> material) {
    // A call before Awake finds nothing cached.
    if (!cachedRenderer) cachedRenderer = model->Get<MeshRenderer>();
    cachedRenderer->SetMaterial(std::move(material));
}

}  // namespace bauble
