// The icons of what the schedule announces. Each item has its own, made when the project is built.
#include <fmt/format.h>

#include <algorithm>

#include "content/steps/choice/workpiece_choice.h"
#include "content/workpieces/bottles.h"
#include "content/workpieces/nuts.h"
#include "content/workpieces/spoons.h"
#include "progression/unlocks/unlock_config.h"

namespace bauble {
namespace {

// The template of a workpiece's model, which its menu draws too; empty for other items.
std::string WorkpieceKey(GameItemType type, int id) {
    // Generic, because each kind of workpiece has a table of its own type. The id is searched for,
    // not used as an index, so the tables may be in any order and have gaps; an unknown id gives
    // an empty key.
    const auto keyOf = [id](const auto& kinds) {
        const auto kind = std::ranges::find(kinds, id, [](const auto& each) { return each.id; });
        return kind == kinds.end() ? std::string() : std::string(kind->key);
    };
    if (type == GameItemType::Nut) return keyOf(workpieces::NUTS);
    if (type == GameItemType::Spoon) return keyOf(workpieces::SPOONS);
    if (type == GameItemType::Bottle) return keyOf(workpieces::BOTTLES);
    return {};
}

Asset<UnlockConfig> UnlockIcons() {
    Asset<UnlockConfig> config = MakeAsset<UnlockConfig>();
    // Adds a row with the same sprite in both of its icon fields and returns it for the caller to
    // fill in. Use the reference before the next call, as a growing list may move its rows.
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
    // Types with a picture for each of their items. A type added here needs a sprite for every id
    // that the schedule gives it, under the key put together below.
    constexpr GameItemType PICTURED[] = {Nut, Spoon, Bottle, Pedestal, Jewel, Spray, Decoration};
    for (const Asset<UnlockItemDescr>& item : UnlockDescription::Default().UnlockItemDescrs) {
        if (std::ranges::find(PICTURED, item->ItemType) == std::end(PICTURED)) continue;
        // The key is made of the type's name and the id, so a type written as "nut" with id 3
        // gives "unlocks/nut_3".
        UnlockItem& row = add(fmt::format("unlocks/{}_{}", ToString(item->ItemType), item->ItemId));
        row.ItemType = item->ItemType;
        row.ItemId = item->ItemId;
        // Empty for pedestals, jewels, sprays and decorations, which leaves them with the sprite
        // alone.
        row.ModelKey = WorkpieceKey(item->ItemType, item->ItemId);
        row.ModelAngles = WORKPIECE_ICON_ANGLES;
    }
    return config;
}

const Registration content([] { Assets::Add<UnlockConfig>(UnlockConfig::KEY, UnlockIcons); });

}  // namespace
}  // namespace bauble
