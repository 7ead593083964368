#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/ui/sprite.h"

namespace bauble {

// One entry of an item menu.
struct MenuItemData {
    // Within the menu's item type.
    int Id = 0;
    std::string ModelAssetRef;
    std::string IconSpriteRef;
    std::string HeightlightIconSpriteRef;
    // 0 keeps the template's.
    float Width = 0;
    Color IconColor = WHITE;

    // These three are copied from the unlock state.
    bool IsNew = false;
    bool IsUnlocked = false;
    int UnlockDay = 0;

    // Empty for an empty key.
    Asset<Sprite> GetIconSprite() const { return Assets::Load<Sprite>(IconSpriteRef); }
    Asset<Sprite> GetHeightlightIconSprite() const { return Assets::Load<Sprite>(HeightlightIconSpriteRef); }
};

}  // namespace bauble
