// The lists of what a player can pick in a level: the workpieces, tools, parts and their colours. Each list
// is authored data keyed by item id, the same ids that the menus, the unlock state and the tool skins carry.
// Ids need not be unique or ordered: a lookup walks the list and gives the first entry with the id, or null.
#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "platform/ui/sprite.h"
#include "progression/unlocks/game_item_type.h"

namespace bauble {

struct NutItem {
    int Id = 0;
    // The caller makes its own copy.
    Ref<Node> ModelAsset;
};

struct NutConfig {
    static constexpr const char* KEY = "NutConfig";
    std::vector<NutItem> Items;
    const NutItem* GetItemById(int id) const;
};

struct LineObjectiveConfig {
    struct Item {
        int Id = 0;
        Ref<Node> ModelAsset;
    };
    std::vector<Item> Items;
    const Item* GetItemById(int id) const;
};

struct BottleItem {
    int Id = 0;
    // A template key.
    std::string modelRef;
    Asset<Sprite> UnlockIcon;
    // Loads the template anew and gives a copy of it, a root of the active scene.
    Ref<Node> GetModelInstance() const;
};

struct BottleConfig {
    std::vector<BottleItem> BottleItems;
    const BottleItem* GetItemById(int id) const;
};

struct NecklaceItem {
    int Id = 0;
    // The holder that the glass piece hangs from, and the shape of the piece.
    Ref<Node> NecklaceModel;
    Ref<Node> JewelPieceModel;
};

struct NecklaceConfig {
    std::vector<NecklaceItem> NecklaceItems;
    const NecklaceItem* GetItemById(int id) const;
};

// A skin of the saw. The caller loads the template by its key.
struct SawItem {
    int Id = 0;
    std::string ModelRef;
    Asset<Sprite> UnlockIcon;
};

struct SawConfig {
    static constexpr const char* KEY = "SawConfig";
    std::vector<SawItem> SawItems;
    const SawItem* GetSawItemById(int id) const;
    // The entry of a stored skin, or the first entry when the skin has none.
    const SawItem* GetSkinItem(int id) const;
};

// A skin of the grinder. Its list calls its array and its lookup as the saw list does.
struct AbraserItem {
    int Id = 0;
    std::string ModelRef;
    Asset<Sprite> UnlockIcon;
};

struct AbraserConfig {
    static constexpr const char* KEY = "AbraserConfig";
    std::vector<AbraserItem> SawItems;
    const AbraserItem* GetSawItemById(int id) const;
    const AbraserItem* GetSkinItem(int id) const;
};

struct HammerItem {
    int Id = 0;
    std::string modelRef;
    Asset<Sprite> UnlockIcon;
    Ref<Node> GetModelInstance() const;
};

// Its array has the bottle list's name.
struct HammerConfig {
    std::vector<HammerItem> BottleItems;
    const HammerItem* GetItemById(int id) const;
    const HammerItem* GetSkinItem(int id) const;
};

struct SprayItem {
    int Id = 0;
    // The key of the paint that the can sprays.
    std::string sprayMaterialRef;
    Color mainColor;
    Color emissionColor;
    Vec4 paintParam1{};
    Color particleColor;
    Asset<Material> objectMaterial;
    Asset<Sprite> UnlockIcon;
    // Loaded once; every caller shares it.
    Asset<Material> GetSprayMaterial();
    // A new copy on each call.
    Asset<Material> GetObjectMaterial() const;

    Asset<Material> sprayMaterialInstance;
};

struct SprayConfig {
    std::vector<SprayItem> SprayItems;
    SprayItem* GetItemById(int id);
};

struct JewelItem {
    int Id = 0;
    std::string ModelRef;
    // Loads the template the first time and keeps it; gives a new copy on each call.
    Ref<Node> GetModelInstance();

    Ref<Node> modelAsset;
};

struct JewelConfig {
    // The kind under which the unlock state knows these ids.
    GameItemType ItemType = GameItemType::Jewel;
    std::vector<JewelItem> Jewels;
    JewelItem* GetJewelById(int id);
};

struct PedestalItem {
    int Id = 0;
    std::string ModelRef;
    Ref<Node> GetModelInstance();

    Ref<Node> modelAsset;
};

struct PedestalConfig {
    GameItemType ItemType = GameItemType::Pedestal;
    std::vector<PedestalItem> Pedestals;
    PedestalItem* GetPedestalById(int id);
};

struct MaterialItem {
    int Id = 0;
    // Shared by everyone who uses it.
    Asset<bauble::Material> Material;
};

struct MaterialConfig {
    std::vector<MaterialItem> MaterialItems;
    const MaterialItem* GetItemById(int id) const;
};

struct PackingItem {
    int id = 0;
    Ref<Node> boxRef;
};

struct PackingConfig {
    std::vector<PackingItem> items;
    const PackingItem* GetItemById(int id) const;
};

struct PackingColorItem {
    int id = 0;
};

struct PackingColorConfig {
    std::vector<PackingColorItem> items;
    const PackingColorItem* GetItemById(int id) const;
};

// A plain template by id, of which each call makes a new copy.
struct TemplateItem {
    int Id = 0;
    Ref<Node> Asset;
    Ref<Node> GetInstance() const;
};

struct TemplateConfig {
    std::vector<TemplateItem> Items;
    const TemplateItem* GetItemById(int id) const;
};

// Spark colours are read by position, not by id: entry number `nutId` tints the sparks of the nut's cut, and
// entry number `LineId` those of the spoon's. `ColorId` is not consulted.
struct FireShootParticleColor {
    int ColorId = 0;
    Color ParticleColor;
};

struct FireShootColorConfig {
    static constexpr const char* KEY = "FireShootColorConfig";
    std::vector<FireShootParticleColor> FireShootParticleColors;
};

struct LineCutParticleColor {
    int ColorId = 0;
    Color ParticleColor;
};

struct LineCutParticleColorConfig {
    std::vector<LineCutParticleColor> LineCutParticleColors;
};

struct FireShoot {
    int ObjId = 0;
    // A template key.
    std::string FireShootObj;
};

struct FireShootObjConfig {
    std::vector<FireShoot> FireShoots;
};

// The list id of the skin that the player picked for a tool (Saw, Abraser or Hammer). Its preference is named
// after the tool's kind and holds the skin's number from 1, which is 1 when nothing is stored.
int ToolSkinId(GameItemType tool);

}  // namespace bauble
