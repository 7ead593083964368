/*
 * Replaces menu icons with pictures of the models that the entries name.
 */
#include "steps/framework/menu_model_icons.h"

#include "shell/utilities/model_icon.h"

namespace bauble {

void ShowModelIcons(Ref<HorizontalScrollMenu> menu, Vec3 angles) {
    for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
        const std::string& model = entry->MenuItemData().ModelAssetRef;
        if (model.empty()) continue;
        // Without a picture the entry keeps the icon it has.
        if (const Asset<Sprite> picture = ModelIcon(model, angles)) entry->icon->sprite = picture;
    }
}

}  // namespace bauble
