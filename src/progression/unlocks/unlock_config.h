#pragma once

#include "platform/ui/sprite.h"
#include "progression/unlocks/unlock_description.h"

namespace bauble {

// The icons of one step, item or mechanic.
struct UnlockItem {
    Asset<Sprite> Icon;
    Asset<Sprite> SmallIcon;
    std::string StepType;
    GameItemType ItemType = GameItemType::None;
    int ItemId = 0;
    bauble::MechanicType MechanicType = bauble::MechanicType::None;
    // The template of the item's model, when it has one: once drawing has started, both icons are drawn
    // from it, turned by the angles, as its menu draws it.
    std::string ModelKey;
    Vec3 ModelAngles{0};
};

// The icons of all that can be unlocked. A lookup gives the first matching row, or nothing.
struct UnlockConfig {
    static constexpr const char* KEY = "UnlockConfig";

    std::vector<UnlockItem> UnlockItems;

    const UnlockItem* Find(MechanicType type) const;
    const UnlockItem* Find(std::string_view stepType) const;
    const UnlockItem* Find(GameItemType type, int itemId) const;

    // The small icon.
    Asset<Sprite> GetSpriteBy(const UnlockMechanicDescr& mechanic) const;
    Asset<Sprite> GetSpriteBy(const UnlockStepDescr& step) const;
    Asset<Sprite> GetSpriteBy(const UnlockItemDescr& item) const;
    // For whichever of the three it is.
    Asset<Sprite> GetSpriteBy(const UnlockDescrBase& descr) const;
};

// The large icons and the animation templates of the unlock panel; empty where there is none.
namespace ConfigUtils {

Asset<Sprite> GetUnlockedMechanic(MechanicType type);
Asset<Sprite> GetUnlockedStepIcon(std::string_view stepName);
Asset<Sprite> GetUnlockedItemIcon(GameItemType itemType, int itemId);

Ref<Node> getMechanicTypeTypeAni(MechanicType type);
Ref<Node> getStepTypeAni(std::string_view stepType);

template <class T>
Asset<T> loadAsset(std::string_view name) {
    return Assets::Load<T>(name);
}

}  // namespace ConfigUtils
}  // namespace bauble
