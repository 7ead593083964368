/*
 * Runs the nut choice and the spoon choice from their first preview to the tap that ends them.
 * Both put a model in the step's slot at once and replace it when another is picked, so the tests
 * follow the nutId of whatever the step's target is at that moment. Which entries are open depends
 * on the level the HUD is opened with, and the open ones are listed last first. A menu with a
 * single record is passed without a window, and the last case checks the spoon's score without
 * running the step.
 */
#include "steps/choice/choose_objective_step.h"

#include <fmt/format.h>

#include "content/workpieces/nuts.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "steps/choice/choice_test_support.h"
#include "steps/choice/choose_line_step.h"
#include "steps/choice/choose_objective_window.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class ChooseObjectiveStepTest : public ChoiceTest {
protected:
    // Levels count from zero, so the default is day 1.
    void Open(int level = 0) {
        OpenHud(level);
        step = Instantiate(Assets::LoadTemplate("ChooseObjectiveStep"))->Get<ChooseObjectiveStep>();
    }

    // Searched for anew on each call, so it turns null once the window has closed. Entry() goes
    // through it and may only be used while the menu is open.
    Ref<ChooseObjectiveWindow> Window() const { return Scenes::Find<ChooseObjectiveWindow>(); }
    Ref<ScrollMenuItem> Entry(int index) const { return Window()->GetMenu()->menuItemList.at(index); }
    static Vec2 CentreOf(Ref<Node> node) { return UiRect::Of(node)->LocalToScreen({}); }
    // Reads the step's current target, so the same call serves for the preview and for the final
    // choice.
    int ShownNut() const { return step->Target()->Get<NutObjective>()->nutId; }

    Ref<ChooseObjectiveStep> step;
};

class ChooseObjectiveStepFpsTest : public ChooseObjectiveStepTest, public testing::WithParamInterface<int> {};

// Day 1 offers the steel and the brass nut, with the copper one locked until day 2.
TEST_P(ChooseObjectiveStepFpsTest, TheDefaultIsOnlyPreviewedAndTheFirstTapChoosesALockedNutCannotBe) {
    // At 20 frames a second a frame lasts 0.05 s, at 144 about 0.007 s; the waits below are given
    // in seconds to suit both.
    frameSeconds = 1.f / static_cast<float>(GetParam());
    Open();
    const RoutineHandle choice = Run(step);
    RunSeconds(1);
    ASSERT_TRUE(choice.IsRunning());
    EXPECT_TRUE(Window()->tipGO->IsActive());
    EXPECT_EQ(Window()->GetMenu()->titleTextMesh->text, "CHOOSE A NUT");

    // The unlocked nuts come last one first, the locked after them.
    const int previewed = Entry(0)->MenuItemData().Id;
    // With nuts 0 and 1 open and 2 locked, the entries run 1, 0, 2. That makes Entry(1) nut 0 and
    // Entry(2) the locked one.
    EXPECT_EQ(previewed, 1);
    EXPECT_EQ(Entry(2)->MenuItemData().Id, 2);
    const Ref<Node> preview = step->Target();
    EXPECT_EQ(ShownNut(), previewed);
    EXPECT_TRUE(preview->Parent() == step->targetSlot);
    // Being previewed is enough to lose the new mark; the nut that has only been listed keeps it.
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, previewed)->IsNew);
    EXPECT_TRUE(State().GetGameItem(GameItemType::Nut, 0)->IsNew);

    Tap(CentreOf(Entry(2)->node));
    // Leaves time for a choice wrongly taken to end the routine or to swap the nut before both are
    // checked.
    RunSeconds(0.3f);
    EXPECT_TRUE(choice.IsRunning());
    EXPECT_EQ(ShownNut(), previewed);

    Tap(Entry(1)->node);
    RunFrames(2);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_FALSE(Window());
    // The chosen nut is a new node in the same slot, and the previewed one is destroyed rather
    // than reused.
    EXPECT_FALSE(preview);
    EXPECT_EQ(ShownNut(), 0);
    EXPECT_TRUE(step->Target()->Parent() == step->targetSlot);
    EXPECT_TRUE(step->nutObjective == step->Target()->Get<NutObjective>());
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, 0)->IsNew);
    EXPECT_EQ(step->Score(), 1);
}

INSTANTIATE_TEST_SUITE_P(Fps, ChooseObjectiveStepFpsTest, testing::Values(20, 144));

TEST_F(ChooseObjectiveStepTest, TheNutStandsClearOfTheMenuOnEveryScreen) {
    // Before the menu fills, so that its entries show the nuts themselves.
    StartPictures();
    Open();
    const RoutineHandle choice = Run(step);
    RunSeconds(1.2f);
    for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        // The menu stays open throughout, so each size shows the same choice laid out again.
        StartPictures(width, height);
        TakePicture(fmt::format("nut_choice_{}x{}", width, height));
    }
    // Tapping the previewed nut again chooses it.
    const int previewed = ShownNut();
    Tap(Entry(0)->node);
    RunFrames(2);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_EQ(ShownNut(), previewed);
    TakePicture("nut_choice_end");
}

TEST_F(ChooseObjectiveStepTest, ASingleRecordIsChosenAtOnceWithoutAMenu) {
    Open();
    // The edit is made on a copy, because the step's own config is an asset that other steps may
    // share.
    Asset<HorizontalScrollMenuConfig> single = MakeAsset<HorizontalScrollMenuConfig>(*step->nutMenuConfig);
    // Of the records 0, 1 and 2 only the last stays, which is the nut still locked on day 1.
    single->menuItemDatas.erase(single->menuItemDatas.begin(), single->menuItemDatas.begin() + 2);
    step->nutMenuConfig = single;
    const RoutineHandle choice = Run(step);
    RunFrames(2);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_FALSE(Window());
    // Even a locked one.
    EXPECT_EQ(ShownNut(), 2);
}

// Spoons have no models of their own here: the nuts stand in for them.
TEST_F(ChooseObjectiveStepTest, TheSpoonChoiceShowsItsFirstRecordBeforeTheDefaultReplacesIt) {
    OpenHud(3);
    const Ref<ChooseLineStep> spoon = Node::Create("ChooseLineStep")->Add<ChooseLineStep>();
    spoon->targetSlot = Node::Create("Slot");
    spoon->spoonConfig = MakeAsset<LineObjectiveConfig>();
    spoon->lineObjectiveMenuConfig = MakeAsset<HorizontalScrollMenuConfig>();
    spoon->lineObjectiveMenuConfig->ItemType = GameItemType::Spoon;
    spoon->lineObjectiveMenuConfig->ItemAssetReference = "ScrollMenuItem";
    for (const workpieces::NutKind& kind : workpieces::NUTS) {
        spoon->spoonConfig->Items.push_back({kind.id, Assets::LoadTemplate(kind.key)});
        spoon->lineObjectiveMenuConfig->menuItemDatas.push_back({.Id = kind.id});
    }
    // Looks the target up on each call, since the choice replaces that node.
    const auto shown = [&] { return spoon->Target()->Get<NutObjective>()->nutId; };

    const RoutineHandle choice = Run(spoon);
    // Spoons 0 and 1 are open on day 4, and the menu shows the later first.
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(Window()->GetMenu()->titleTextMesh->text, "CHOOSE A ITEM");
    // Spoon 0 is shown first, as the first record, and spoon 1 then takes its place as the menu's
    // default. Both have been seen by now, so both have lost the new mark.
    for (int id : {0, 1}) EXPECT_FALSE(State().GetGameItem(GameItemType::Spoon, id)->IsNew);
    RunFrames();
    // One frame on, the first spoon is gone and only its replacement is left in the slot.
    EXPECT_EQ(spoon->targetSlot->Children().size(), 1);

    Tap(Entry(1)->node);
    RunFrames(2);
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_FALSE(Window());
    EXPECT_EQ(shown(), 0);
}

// Nothing writes the spoon ids, so the spoon choice always reports a match.
TEST_F(ChoiceTest, TheSpoonChoiceScoresOneWithBothIdsAtTheirDefaults) {
    const Ref<ChooseLineStep> step = Node::Create("Spoon")->Add<ChooseLineStep>();
    EXPECT_EQ(step->Score(), 1);
    // Only the desired id moves, to 3, while the other stays at its default; the two no longer
    // match and the score drops from 1 to 0.
    step->desiredObjectiveId = 3;
    EXPECT_EQ(step->Score(), 0);
}

}  // namespace
}  // namespace bauble
