/*
 * Dresses the glass piece in its materials.
 */
#include "steps/glass/laserable_jewel_piece.h"

namespace bauble {

void LaserableJewelPiece::SetMaterial(Asset<Material> material, Asset<Material> polishMaterail) {
    for (const Ref<MeshRenderer> renderer : renderers) {
        for (Asset<Material>& slot : renderer->materials) slot = material;
    }
    auto& slots = polishableRenderer->materials;
    // Only grows the list, so further slots survive. Slot 1 is written after the loop, which may
    // have covered it.
    if (slots.size() < 2) slots.resize(2);
    slots[0] = material;
    slots[1] = polishMaterail;
}

}  // namespace bauble
