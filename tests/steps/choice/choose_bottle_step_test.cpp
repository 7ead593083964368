/*
 * Plays a bottle choice on bottles built in code and reads back what ends up in the glass. The
 * templates, the bottle config and the menu records are tied together by the ids 0 and 1. Each
 * bottle has its own laser colour, so the colour found on the glass tells which bottle it holds.
 * One case goes from the preview to a tap on the other entry; the other cuts the menu to one
 * record and expects the choice to be over without a window.
 */
#include "steps/choice/choose_bottle_step.h"

#include "content/progression/menus/menu_widgets.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "steps/choice/choice_test_support.h"
#include "steps/framework/objectives.h"
#include "steps/glass/broken_bottle.h"
#include "steps/glass/create_jewel_window.h"

namespace bauble {
namespace {

constexpr Color LASER_COLORS[] = {Color::Hex(0x58C2FF), Color::Hex(0x4CD964)};

// The ids double as indices into LASER_COLORS, so a third bottle needs a third colour. Each id is
// captured by value because the loop variable is gone once the loop has ended.
const Registration bottles([] {
    for (int id : {0, 1}) {
        Assets::AddTemplate("TestBottle" + std::to_string(id), [id] {
            Ref<Node> root = Node::Create("Bottle");
            Ref<BrokenBottle> bottle = root->Add<BrokenBottle>();
            bottle->LaserParticleColor = LASER_COLORS[id];
            bottle->JewelPieceMaterial = MakeAsset<Material>();
            bottle->Model = Node::Create("Glass", root);
            return root;
        });
    }
});

class ChooseBottleStepTest : public ChoiceTest {
protected:
    ChooseBottleStepTest() {
        OpenHud(6);
        step = Node::Create("ChooseBottleStep")->Add<ChooseBottleStep>();
        step->targetWrap = Node::Create("Wrap");
        step->targetWrap->SetPosition({0, 0.5f, 0});
        step->bottleConfig = MakeAsset<BottleConfig>();
        step->bottleMenuConfig = MakeAsset<HorizontalScrollMenuConfig>();
        step->bottleMenuConfig->ItemType = GameItemType::Bottle;
        step->bottleMenuConfig->ItemAssetReference = MENU_ITEM_TEMPLATE;
        // An id has to stand in both lists: the menu record offers it, and the bottle config leads
        // from it to the template registered above.
        for (int id : {0, 1}) {
            step->bottleConfig->BottleItems.push_back(
                {.Id = id, .modelRef = "TestBottle" + std::to_string(id)});
            step->bottleMenuConfig->menuItemDatas.push_back({.Id = id});
        }
        glass = Node::Create("Glass")->Add<JewelObjective>();
    }

    Color ShownLaser() const { return glass->LaserParticleColor; }

    Ref<ChooseBottleStep> step;
    Ref<JewelObjective> glass;
};

TEST_F(ChooseBottleStepTest, TheTipAsksOnceTheMenuIsInAndTheFirstTapPutsThatBottleInTheGlass) {
    const RoutineHandle choice = Run(step, glass->node);
    EXPECT_TRUE(glass->node->Parent() == step->targetWrap);
    RunFrames(2);
    const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>();
    EXPECT_FALSE(hud->tips()->node->Parent()->IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(hud->tips()->node->Parent()->IsActive());
    EXPECT_EQ(hud->tips()->text, "CHOOSE BOTTLE");

    // Both ids are read from the menu, so the test holds whichever bottle the menu puts first.
    const int previewed = window->horizontalScrollMenu->menuItemList.at(0)->MenuItemData().Id;
    const Ref<ScrollMenuItem> second = window->horizontalScrollMenu->menuItemList.at(1);
    const int chosen = second->MenuItemData().Id;
    EXPECT_EQ(ShownLaser(), LASER_COLORS[previewed]);
    // Held on to so that its removal can be seen later: a Ref tests false once its node is
    // destroyed.
    const Ref<Node> preview = glass->Model();
    EXPECT_TRUE(preview->Parent() == glass->node);

    Tap(second->node);
    EXPECT_FALSE(hud->tips()->node->Parent()->IsActive());
    RunFrames(3);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_FALSE(window);
    EXPECT_FALSE(preview);
    EXPECT_EQ(ShownLaser(), LASER_COLORS[chosen]);
    EXPECT_TRUE(glass->PieceMaterial);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Bottle, chosen)->IsNew);
    EXPECT_EQ(step->Score(), 0);
}

TEST_F(ChooseBottleStepTest, ASingleBottleGoesInAtOnce) {
    // The record left is id 1 at index 0, while the config still lists both bottles. The expected
    // LASER_COLORS[1] therefore shows that the bottle is found by its id, not by its place in the
    // menu.
    step->bottleMenuConfig->menuItemDatas.erase(step->bottleMenuConfig->menuItemDatas.begin());
    const RoutineHandle choice = Run(step, glass->node);
    RunFrames(2);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_FALSE(Scenes::Find<CreateJewelWindow>());
    EXPECT_EQ(ShownLaser(), LASER_COLORS[1]);
    EXPECT_FALSE(hud->tips()->node->Parent()->IsActive());
}

}  // namespace
}  // namespace bauble
