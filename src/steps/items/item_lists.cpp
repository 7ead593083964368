/*
 * Looks up authored list entries by id and makes the nodes or materials that they name. The
 * lookups go through FirstWith, or through SkinOrFirst where a tool skin needs a fallback. Model
 * getters either load their template on each call or keep it in the item after the first.
 */
#include "steps/items/item_lists.h"

#include <algorithm>

#include "platform/scene/assets.h"
#include "progression/skins/skin_item.h"

namespace bauble {
namespace {

// The result points into the vector, so it is valid only until the list is resized or destroyed.
// This overload gives a changeable entry, which the spray, jewel and pedestal lists need because
// their items store what they load.
template <class Entry, class Field>
auto* FirstWith(std::vector<Entry>& entries, Field Entry::*id, int value) {
    const auto found = std::ranges::find(entries, value, id);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry, class Field>
const Entry* FirstWith(const std::vector<Entry>& entries, Field Entry::*id, int value) {
    const auto found = std::ranges::find(entries, value, id);
    return found == entries.end() ? nullptr : &*found;
}

// With ids 0, 1 and 2, a stored id of 7 gives the entry at the front. Only an empty list gives
// null, so callers still have to allow for that.
template <class Entry>
const Entry* SkinOrFirst(const std::vector<Entry>& entries, int id) {
    if (const Entry* entry = FirstWith(entries, &Entry::Id, id)) return entry;
    return entries.empty() ? nullptr : &entries.front();
}

Ref<Node> LoadAndCopy(const std::string& key) { return Instantiate(Assets::LoadTemplate(key)); }

// The cache is the item's own field, taken by reference so that the loaded template stays there.
// Callers get a copy, never the template itself.
Ref<Node> CopyOfCached(Ref<Node>& cache, const std::string& key) {
    if (!cache) cache = Assets::LoadTemplate(key);
    return Instantiate(cache);
}

}  // namespace

const NutItem* NutConfig::GetItemById(int id) const { return FirstWith(Items, &NutItem::Id, id); }

const LineObjectiveConfig::Item* LineObjectiveConfig::GetItemById(int id) const {
    return FirstWith(Items, &Item::Id, id);
}

Ref<Node> BottleItem::GetModelInstance() const { return LoadAndCopy(modelRef); }

const BottleItem* BottleConfig::GetItemById(int id) const {
    return FirstWith(BottleItems, &BottleItem::Id, id);
}

const NecklaceItem* NecklaceConfig::GetItemById(int id) const {
    return FirstWith(NecklaceItems, &NecklaceItem::Id, id);
}

const SawItem* SawConfig::GetSawItemById(int id) const { return FirstWith(SawItems, &SawItem::Id, id); }

const SawItem* SawConfig::GetSkinItem(int id) const { return SkinOrFirst(SawItems, id); }

const AbraserItem* AbraserConfig::GetSawItemById(int id) const {
    return FirstWith(SawItems, &AbraserItem::Id, id);
}

const AbraserItem* AbraserConfig::GetSkinItem(int id) const { return SkinOrFirst(SawItems, id); }

Ref<Node> HammerItem::GetModelInstance() const { return LoadAndCopy(modelRef); }

const HammerItem* HammerConfig::GetItemById(int id) const {
    return FirstWith(BottleItems, &HammerItem::Id, id);
}

const HammerItem* HammerConfig::GetSkinItem(int id) const { return SkinOrFirst(BottleItems, id); }

Asset<Material> SprayItem::GetSprayMaterial() {
    if (!sprayMaterialInstance) sprayMaterialInstance = Assets::Load<Material>(sprayMaterialRef);
    // A change made to this material shows for everyone who holds it.
    return sprayMaterialInstance;
}

// Copies through the handle, so objectMaterial must be set. The caller may recolour the copy
// without touching the authored one.
Asset<Material> SprayItem::GetObjectMaterial() const { return MakeAsset<Material>(*objectMaterial); }

SprayItem* SprayConfig::GetItemById(int id) { return FirstWith(SprayItems, &SprayItem::Id, id); }

Ref<Node> JewelItem::GetModelInstance() { return CopyOfCached(modelAsset, ModelRef); }

JewelItem* JewelConfig::GetJewelById(int id) { return FirstWith(Jewels, &JewelItem::Id, id); }

Ref<Node> PedestalItem::GetModelInstance() { return CopyOfCached(modelAsset, ModelRef); }

PedestalItem* PedestalConfig::GetPedestalById(int id) { return FirstWith(Pedestals, &PedestalItem::Id, id); }

const MaterialItem* MaterialConfig::GetItemById(int id) const {
    return FirstWith(MaterialItems, &MaterialItem::Id, id);
}

const PackingItem* PackingConfig::GetItemById(int id) const { return FirstWith(items, &PackingItem::id, id); }

const PackingColorItem* PackingColorConfig::GetItemById(int id) const {
    return FirstWith(items, &PackingColorItem::id, id);
}

Ref<Node> TemplateItem::GetInstance() const { return Instantiate(Asset); }

const TemplateItem* TemplateConfig::GetItemById(int id) const {
    return FirstWith(Items, &TemplateItem::Id, id);
}

// Stored skin numbers count from 1 and list ids from 0: number 1 gives id 0, number 3 gives id 2.
// The result is an id for GetSkinItem, not a position in the list.
int ToolSkinId(GameItemType tool) { return SkinItem::Chosen(tool) - 1; }

}  // namespace bauble
