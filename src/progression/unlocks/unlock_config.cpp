/*
 * Finds the row of a mechanic, step or item and turns it into a picture: the small icon for the
 * members, the large one for the free functions. A picture drawn from the row's model goes before
 * the stored icon. A missing row travels down the chain as null and ends as an empty sprite. The
 * animation getters do not read the table; their template keys are fixed here.
 */
#include "progression/unlocks/unlock_config.h"

#include <algorithm>

#include "shell/utilities/model_icon.h"

namespace bauble {
namespace {

// The pointer leads into the vector itself, so it holds only while the rows are neither moved nor
// freed.
const UnlockItem* FirstRow(const std::vector<UnlockItem>& rows, auto matches) {
    const auto row = std::ranges::find_if(rows, matches);
    return row == rows.end() ? nullptr : &*row;
}

// The picture of the item's model, where it has one and drawing has started.
Asset<Sprite> ModelPicture(const UnlockItem& row) {
    return row.ModelKey.empty() ? nullptr : ModelIcon(row.ModelKey, row.ModelAngles);
}

Asset<Sprite> IconOf(const UnlockItem* row) {
    if (!row) return nullptr;
    const Asset<Sprite> model = ModelPicture(*row);
    return model ? model : row->Icon;
}

// Differs from IconOf only in what it falls back on.
Asset<Sprite> SmallIconOf(const UnlockItem* row) {
    if (!row) return nullptr;
    const Asset<Sprite> model = ModelPicture(*row);
    return model ? model : row->SmallIcon;
}

// The catalogue keeps it for the process.
Asset<UnlockConfig> Config() { return ConfigUtils::loadAsset<UnlockConfig>(UnlockConfig::KEY); }

}  // namespace

// A row that leaves its MechanicType unset holds None, so a search for None finds the first such
// row.
const UnlockItem* UnlockConfig::Find(MechanicType type) const {
    return FirstRow(UnlockItems, [=](const UnlockItem& row) { return row.MechanicType == type; });
}

const UnlockItem* UnlockConfig::Find(std::string_view stepType) const {
    return FirstRow(UnlockItems, [=](const UnlockItem& row) { return row.StepType == stepType; });
}

// An equal id is not enough: a row with the same ItemId but another ItemType is passed over.
const UnlockItem* UnlockConfig::Find(GameItemType type, int itemId) const {
    return FirstRow(UnlockItems,
                    [=](const UnlockItem& row) { return row.ItemType == type && row.ItemId == itemId; });
}

Asset<Sprite> UnlockConfig::GetSpriteBy(const UnlockMechanicDescr& mechanic) const {
    return SmallIconOf(Find(mechanic.MechanicType));
}

Asset<Sprite> UnlockConfig::GetSpriteBy(const UnlockStepDescr& step) const {
    return SmallIconOf(Find(step.StepType));
}

Asset<Sprite> UnlockConfig::GetSpriteBy(const UnlockItemDescr& item) const {
    return SmallIconOf(Find(item.ItemType, item.ItemId));
}

// Goes by the record's run-time type; a plain base record gives an empty sprite.
Asset<Sprite> UnlockConfig::GetSpriteBy(const UnlockDescrBase& descr) const {
    if (const auto* mechanic = dynamic_cast<const UnlockMechanicDescr*>(&descr))
        return GetSpriteBy(*mechanic);
    if (const auto* step = dynamic_cast<const UnlockStepDescr*>(&descr)) return GetSpriteBy(*step);
    if (const auto* item = dynamic_cast<const UnlockItemDescr*>(&descr)) return GetSpriteBy(*item);
    return nullptr;
}

namespace ConfigUtils {

Asset<Sprite> GetUnlockedMechanic(MechanicType type) { return IconOf(Config()->Find(type)); }

Asset<Sprite> GetUnlockedStepIcon(std::string_view stepName) { return IconOf(Config()->Find(stepName)); }

Asset<Sprite> GetUnlockedItemIcon(GameItemType itemType, int itemId) {
    return IconOf(Config()->Find(itemType, itemId));
}

// An animation is optional: without one the panel shows the icon.
Ref<Node> getMechanicTypeTypeAni(MechanicType type) {
    if (type == MechanicType::Bottle) return Assets::TryLoadTemplate("UnlockBottleMechanic");
    if (type == MechanicType::Spoon) return Assets::TryLoadTemplate("UnlockSpoonMechanic");
    return nullptr;
}

// Names are compared exactly, case included: "Holder" gives the ring template, "holder" gives
// nothing.
Ref<Node> getStepTypeAni(std::string_view stepType) {
    static constexpr std::pair<std::string_view, std::string_view> TEMPLATES[] = {
        {"Holder", "maker_animation/ring"},   {"Marble", "UnlockMarbleStep"},
        {"Decoration", "maker_animation/3d"}, {"Signature", "maker_animation/engrave"},
        {"Spray", "UnlockSprayStep"},
    };
    for (const auto& [step, key] : TEMPLATES) {
        if (step == stepType) return Assets::TryLoadTemplate(key);
    }
    return nullptr;
}

}  // namespace ConfigUtils
}  // namespace bauble
