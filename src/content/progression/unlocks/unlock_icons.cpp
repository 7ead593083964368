// The icons of what the schedule announces. Each item has its own, made when the project is built.
#include <fmt/format.h>

#include <algorithm>

#include "progression/unlocks/unlock_config.h"

namespace bauble {
namespace {

Asset<UnlockConfig> UnlockIcons() {
    Asset<UnlockConfig> config = MakeAsset<UnlockConfig>();
    const auto add = [&](std::string_view spriteKey) -> UnlockItem& {
        const Asset<Sprite> icon = Assets::Load<Sprite>(spriteKey);
        return config->UnlockItems.emplace_back(UnlockItem{icon, icon});
    };

    add("unlocks/nut").MechanicType = MechanicType::Nut;
    add("unlocks/spoon").MechanicType = MechanicType::Spoon;
    add("unlocks/bottle").MechanicType = MechanicType::Bottle;

    add("unlocks/saw").StepType = "Cut";
    add("unlocks/spray").StepType = "Spray";
    add("ui/heart").StepType = "Decoration";
    add("unlocks/marble").StepType = "Marble";
    add("unlocks/holder").StepType = "Holder";
    add("unlocks/signature").StepType = "Signature";

    using enum GameItemType;
    constexpr GameItemType PICTURED[] = {Nut, Spoon, Bottle, Pedestal, Jewel, Spray, Decoration};
    for (const Asset<UnlockItemDescr>& item : UnlockDescription::Default().UnlockItemDescrs) {
        if (std::ranges::find(PICTURED, item->ItemType) == std::end(PICTURED)) continue;
        UnlockItem& row = add(fmt::format("unlocks/{}_{}", ToString(item->ItemType), item->ItemId));
        row.ItemType = item->ItemType;
        row.ItemId = item->ItemId;
    }
    return config;
}

const Registration content([] { Assets::Add<UnlockConfig>(UnlockConfig::KEY, UnlockIcons); });

}  // namespace
}  // namespace bauble
