/*
 * Checks how the item lists answer lookups and what their entries hand out. A lookup by id takes
 * the first match and gives null when there is none, while a skin lookup falls back to the first
 * entry. The later tests tell shared objects from separate ones by comparing the references that
 * two calls return.
 */
#include "steps/items/item_lists.h"

#include "platform/scene/assets.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using ItemListsTest = GameTest;

TEST_F(ItemListsTest, ALookupGivesTheFirstEntryWithTheIdOrNothing) {
    const SawConfig saws{{{2, "second"}, {5, "first five"}, {5, "later five"}}};
    EXPECT_EQ(saws.GetSawItemById(5)->ModelRef, "first five");
    EXPECT_EQ(saws.GetSawItemById(2)->ModelRef, "second");
    EXPECT_EQ(saws.GetSawItemById(0), nullptr);
    EXPECT_EQ(SawConfig{}.GetSawItemById(0), nullptr);
    const PackingColorConfig colors{{{3}, {3}}};
    // Both entries have the id 3, so only the address shows which one was found.
    EXPECT_EQ(colors.GetItemById(3), &colors.items[0]);
    EXPECT_EQ(colors.GetItemById(4), nullptr);
}

TEST_F(ItemListsTest, AToolSkinIsItsStoredNumberLessOneAndAnUnknownSkinIsTheFirst) {
    EXPECT_EQ(ToolSkinId(GameItemType::Saw), 0);
    // A stored 4 gives skin 3. The saw, for which this test stores nothing, gets 0 rather than -1.
    Prefs::SetInt("Abraser", 4);
    Prefs::SetInt("Hammer", 2);
    EXPECT_EQ(ToolSkinId(GameItemType::Abraser), 3);
    EXPECT_EQ(ToolSkinId(GameItemType::Hammer), 1);
    EXPECT_EQ(ToolSkinId(GameItemType::Saw), 0);

    const AbraserConfig grinders{{{0, "plain"}, {3, "fourth"}}};
    EXPECT_EQ(grinders.GetSkinItem(3)->ModelRef, "fourth");
    // No entry has the id 9, so the first one stands in; an empty list has no first one and gives
    // null.
    EXPECT_EQ(grinders.GetSkinItem(9)->ModelRef, "plain");
    EXPECT_EQ(AbraserConfig{}.GetSkinItem(0), nullptr);
}

TEST_F(ItemListsTest, GemsLoadTheirModelOnceAndBottlesEachTime) {
    int builds = 0;
    Assets::AddTemplate("TestGem", [&] {
        ++builds;
        return Node::Create("TestGem");
    });
    JewelItem gem{0, "TestGem"};
    const Ref<Node> first = gem.GetModelInstance(), second = gem.GetModelInstance();
    EXPECT_NE(first, second);
    // Two separate nodes from a single build: the loaded model is reused for each instance.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(first->IsActiveSelf());

    const BottleItem bottle{0, "TestGem"};
    EXPECT_NE(bottle.GetModelInstance(), bottle.GetModelInstance());
}

TEST_F(ItemListsTest, SprayStepsShareTheSprayPaintButEachGetsItsOwnObjectMaterial) {
    Assets::Add<Material>("TestSpray", [] { return MakeAsset<Material>("unlit"); });
    SprayItem spray{.sprayMaterialRef = "TestSpray", .objectMaterial = MakeAsset<Material>("lit")};
    EXPECT_EQ(spray.GetSprayMaterial(), spray.GetSprayMaterial());
    EXPECT_EQ(spray.GetSprayMaterial(), Assets::Load<Material>("TestSpray"));
    const Asset<Material> one = spray.GetObjectMaterial(), two = spray.GetObjectMaterial();
    // Separate materials let one step change its own without altering another's or the configured
    // one.
    EXPECT_NE(one, two);
    EXPECT_NE(one, spray.objectMaterial);
    EXPECT_EQ(one->shader, "lit");
}

}  // namespace
}  // namespace bauble
