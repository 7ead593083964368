// The holder and the gem picked from the menus, on a finished ring under the level's HUD.
#include "steps/assembly/place_holder_jewel_step.h"

#include "content/shell/sound.h"
#include "platform/render/screen.h"
#include "shell/windows/ui_manager.h"
#include "support/ending_level.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

// The day on which holders and gems are open.
constexpr int HOLDER_LEVEL = 8;

// StartStep has to come first in a test: it fills ring, step and routine, which are null or idle
// until then. The constructor only brings up the sound and lets a frame pass.
class PlaceHolderJewelStepTest : public ProgressionTest {
protected:
    PlaceHolderJewelStepTest() {
        SoundFacade();
        RunFrames();
    }

    // Builds the level, its HUD and a finished ring, then starts the step and waits up to 2
    // seconds for its window, with 0.3 seconds more for it to settle. The objective type is set
    // before SetTarget, so that the step meets a ring of the right kind. A failed ASSERT here
    // leaves only this helper, and the test itself runs on.
    void StartStep(ObjectiveType kind = ObjectiveType::Nut) {
        LoadMain(HOLDER_LEVEL);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        ring = FinishedRing();
        ring->Get<BaseObjective>()->SetObjectiveType(kind);
        step = Instantiate(Assets::LoadTemplate(PlaceHolderJewelStep::TEMPLATE_KEY))
                   ->Get<PlaceHolderJewelStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        ASSERT_TRUE(RunUntil([&] { return bool(Window()); }, 2));
        RunSeconds(0.3f);
    }

    // Null when no window is open, so the same call serves to wait for the window and to check
    // that it has gone.
    static Ref<PlaceHolderJewelWindow> Window() {
        const std::vector<Ref<PlaceHolderJewelWindow>> windows = Scenes::FindAll<PlaceHolderJewelWindow>();
        return windows.empty() ? nullptr : windows.front();
    }

    // Finds the entry by the Id of its data, not by its place in the list. It returns right after
    // the tap, before the loop can go on through a list that the tap may have changed. An id that
    // is not there fails the test without stopping it.
    void Pick(Ref<HorizontalScrollMenu> menu, int id) {
        for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
            if (entry->MenuItemData().Id == id) {
                Tap(entry->node);
                RunSeconds(0.1f);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << id;
    }

    // Middle of the ring in x and z at its highest y, measured anew in world space on each call,
    // so it holds for the pose the ring has at that moment.
    Vec3 RingTop() const {
        const Bounds bounds = ring->GetInChildren<MeshRenderer>()->WorldBounds();
        return {bounds.Center().x, bounds.max.y, bounds.Center().z};
    }

    Ref<Node> ring;
    Ref<PlaceHolderJewelStep> step;
    RoutineHandle routine;
};

TEST_F(PlaceHolderJewelStepTest, AHolderSitsOnTopOfTheRingAndKeepsItsGemThroughAChangeOfHolder) {
    StartPictures();
    StartStep();
    const Ref<PlaceHolderJewelWindow> window = Window();
    EXPECT_FALSE(window->doneButton->node->IsActive());
    EXPECT_FALSE(window->IsJewelTabEnabled());

    // A holder alone opens the gem tab and shows Next, while Done has to wait for a gem.
    Pick(window->holderMenu, 0);
    const Ref<Pedestal> first = step->SelectedPedestal();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node->Parent(), ring);
    EXPECT_TRUE(first->CachedRenderer()->node->IsShown());
    // The holder sits SEAT_DEPTH below the highest point, sunk into the metal by that much and
    // centred on the ring.
    EXPECT_THAT(first->node->Position(),
                IsNear(RingTop() - Vec3(0, PlaceHolderJewelStep::SEAT_DEPTH, 0), 5e-4f));
    EXPECT_TRUE(window->IsJewelTabEnabled());
    EXPECT_TRUE(window->nextButton->node->IsActive());
    EXPECT_FALSE(window->doneButton->node->IsActive());

    Pick(window->holderColorMenu, 2);
    // The material is looked up by id, like the menu entry, so the check does not depend on the
    // order of the config's items.
    EXPECT_EQ(first->CachedRenderer()->materials.at(0), step->holderMaterilConfig->GetItemById(2)->Material);

    Tap(window->nextButton->node);
    EXPECT_TRUE(window->jewelTabContent->IsActive());
    EXPECT_FALSE(window->nextButton->node->IsActive());
    Pick(window->jewelMenu, 3);
    const Ref<Jewel> gem = step->SelectedJewel();
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->node->Parent(), first->node);
    EXPECT_TRUE(gem->CachedRenderer()->node->IsShown());
    EXPECT_TRUE(window->doneButton->node->IsActive());
    TakePicture("holder_and_gem");

    // Back on the holder page, another holder takes the gem over and its metal comes with it.
    Tap(window->leftTabButton->node);
    // The colour is not picked again here. Material 2, chosen for the first holder, has to be
    // carried over to the new one.
    Pick(window->holderMenu, 3);
    // Gives the old holder time to go. Its Ref then tests false, while the gem, which was its
    // child, must have been moved to the new holder in time to outlive it.
    RunFrames(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->node->Parent(), step->SelectedPedestal()->node);
    EXPECT_EQ(step->SelectedPedestal()->CachedRenderer()->materials.at(0),
              step->holderMaterilConfig->GetItemById(2)->Material);
    // Next showed after the first holder pick, but stays hidden after this one because a gem is
    // already chosen.
    EXPECT_FALSE(window->nextButton->node->IsActive());

    Tap(window->doneButton->node);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 1));
    RunFrames(2);
    EXPECT_FALSE(Window());
    EXPECT_TRUE(gem);
    EXPECT_EQ(step->Score(), 1);
    // ElementsAre takes exactly these two entries in this order, so changing the holder midway
    // must not report another start or completion.
    EXPECT_THAT(MiniLevels(), testing::ElementsAre("miniLevelStarted Place Holder & Diamond",
                                                   "miniLevelCompleted Place Holder & Diamond"));
    // Holder 0 was replaced and never kept, yet it loses its new mark as holder 3 does: the pick
    // clears it, not the final choice.
    for (auto [type, id] :
         {std::pair{GameItemType::Pedestal, 0}, {GameItemType::Pedestal, 3}, {GameItemType::Jewel, 3}}) {
        EXPECT_FALSE(State().GetGameItem(type, id)->IsNew) << ToString(type) << " " << id;
    }
}

TEST_F(PlaceHolderJewelStepTest, AColourPickedFirstWaitsForItsItemAndOnlyADragOnTheSceneTurnsTheRing) {
    StartStep();
    const Ref<PlaceHolderJewelWindow> window = Window();
    // With no holder to paint, the colour makes none appear. It is remembered and put on the
    // holder picked next.
    Pick(window->holderColorMenu, 1);
    EXPECT_FALSE(step->SelectedPedestal());
    Pick(window->holderMenu, 2);
    EXPECT_EQ(step->SelectedPedestal()->CachedRenderer()->materials.at(0),
              step->holderMaterilConfig->GetItemById(1)->Material);

    const Quat before = ring->Rotation();
    // The same drag of 300 to the right is made twice, first from the middle of the menu and then
    // from the open scene, so only the starting point can explain the different result.
    const Vec2 menu = window->holderMenu->node->Get<UiRect>()->ScreenRect().Center();
    Drag(menu, menu + Vec2(300, 0));
    // Turning is measured as the angle between the forward direction before and now. The menu drag
    // must leave it under 0.01, the scene drag must bring it above 20.
    EXPECT_LT(Angle(before * FORWARD, ring->Rotation() * FORWARD), 0.01f);
    const Vec2 scene{0.5f * Screen::Width(), 0.6f * Screen::Height()};
    Drag(scene, scene + Vec2(300, 0));
    EXPECT_GT(Angle(before * FORWARD, ring->Rotation() * FORWARD), 20);
    // About its own up, so that the holder stays on top.
    EXPECT_THAT(ring->Up(), IsNear(UP, 1e-4f));
}

TEST_F(PlaceHolderJewelStepTest, TheHandLeadsFromEachItemMenuToItsColoursOnce) {
    StartStep();
    const Ref<PlaceHolderJewelWindow> window = Window();
    // Gives nullopt while the hand is hidden, so one comparison covers both whether it shows and
    // where it points.
    const auto handAt = [&]() -> std::optional<Vec2> {
        if (!window->clickGesture->IsActive()) return std::nullopt;
        return window->clickGestureRect->AnchoredPosition();
    };
    EXPECT_EQ(handAt(), PlaceHolderJewelWindow::CLICK_GESTURE_AT_ITEMS);
    Pick(window->holderMenu, 0);
    EXPECT_EQ(handAt(), PlaceHolderJewelWindow::CLICK_GESTURE_AT_COLORS);

    // On the gem page without a gem the hand points at the gems, and only a gem pick moves it on.
    Tap(window->nextButton->node);
    EXPECT_EQ(handAt(), PlaceHolderJewelWindow::CLICK_GESTURE_AT_ITEMS);
    Tap(window->leftTabButton->node);
    // A holder is already chosen, so its page needs no hand, and picking another holder does not
    // bring it back.
    EXPECT_EQ(handAt(), std::nullopt);
    Pick(window->holderMenu, 1);
    EXPECT_EQ(handAt(), std::nullopt);
    Tap(window->rightTabButton->node);
    // The gem page was left without a pick, so its hint is still due when the page opens again.
    EXPECT_EQ(handAt(), PlaceHolderJewelWindow::CLICK_GESTURE_AT_ITEMS);
    Pick(window->jewelMenu, 2);
    EXPECT_EQ(handAt(), PlaceHolderJewelWindow::CLICK_GESTURE_AT_COLORS);
    Pick(window->jewelColorMenu, 1);
    EXPECT_EQ(handAt(), std::nullopt);
}

// Only the open page's tab stands out, whichever tab the gem's opening has lit up.
TEST_F(PlaceHolderJewelStepTest, TheOpenPagesTabIsTheOneThatStandsOut) {
    StartStep();
    const Ref<PlaceHolderJewelWindow> window = Window();
    // Reads the open page from which tab is scaled larger in x. Equal scales give "neither", which
    // fails every check below.
    const auto open = [&]() -> std::string {
        const float holder = window->leftTabButton->node->LocalScale().x;
        const float gem = window->rightTabButton->node->LocalScale().x;
        return holder > gem ? "holder" : gem > holder ? "gem" : "neither";
    };
    EXPECT_EQ(open(), "holder");
    // This pick enables the gem tab, which must not make it stand out while the holder page is
    // still open.
    Pick(window->holderMenu, 0);
    EXPECT_EQ(open(), "holder");
    Tap(window->nextButton->node);
    EXPECT_EQ(open(), "gem");
    Tap(window->leftTabButton->node);
    EXPECT_EQ(open(), "holder");
    Tap(window->rightTabButton->node);
    EXPECT_EQ(open(), "gem");
    TakePicture("holder_tabs_gem_page");
}

TEST_F(PlaceHolderJewelStepTest, ASpoonRingTurnsOverAsItComesIntoTheSlot) {
    StartStep(ObjectiveType::Line);
    const Ref<Node> model = ring->GetInChildren<MeshRenderer>()->node;
    // Compares only where the model's up points: half a turn about x takes (0, 1, 0) to (0, -1,
    // 0). A spin about that axis would not be noticed.
    EXPECT_LT(Angle(model->LocalRotation() * UP, Euler({180, 0, 0}) * UP), 0.5f);
    EXPECT_THAT(ring->Position(), IsNear(step->targetSlot->Position(), 1e-5f));
}

}  // namespace
}  // namespace bauble
