// The icons of what the schedule announces. The items of one kind share theirs.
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
    const std::map<GameItemType, std::string_view> kinds = {
        {Nut, "unlocks/nut"},         {Spoon, "unlocks/spoon"}, {Bottle, "unlocks/bottle"},
        {Pedestal, "unlocks/holder"}, {Jewel, "ui/gem"},        {Spray, "unlocks/spray"},
        {Decoration, "ui/heart"}};
    const UnlockDescription schedule = UnlockDescription::Default();
    for (const Asset<UnlockItemDescr>& item : schedule.UnlockItemDescrs) {
        if (!kinds.contains(item->ItemType)) continue;
        UnlockItem& row = add(kinds.at(item->ItemType));
        row.ItemType = item->ItemType;
        row.ItemId = item->ItemId;
    }
    return config;
}

const Registration content([] { Assets::Add<UnlockConfig>(UnlockConfig::KEY, UnlockIcons); });

}  // namespace
}  // namespace bauble
