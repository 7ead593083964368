/*
 * Checks the scrolling item menu and the three kinds of progress bar, built from the kit's widgets
 * inside the canvas window. SetUp loads level 3 and fills a config with spoons, and each menu test
 * hands that config to the menu, which builds its entries from it. Order, marks, callbacks and
 * scrolling are then read from the entries. The bar tests use only the window and set progress
 * values directly, including some out of range.
 */
#include "content/progression/menus/menu_widgets.h"
#include "platform/input/haptics.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_bar.h"
#include "progression/menus/progress_phase_bar.h"
#include "progression/menus/progress_point_bar.h"
#include "shell/windows/ui_canvas_window.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using namespace kit;
using testing::ElementsAre;

class MenusTest : public ProgressionTest {
protected:
    void SetUp() override {
        // Spoons 0 and 1 are unlocked by now, 2 and 3 come after levels 8 and 12, and there is no spoon 9.
        LoadMain(3);
        window = UICanvasWindow::Instance()->content->node;
        menu = AddItemMenu(window, "Menu");
        config->ItemType = GameItemType::Spoon;
        config->ItemAssetReference = MENU_ITEM_TEMPLATE;
        // Mixed on purpose: locked spoons stand between unlocked ones, so the order the menu makes
        // differs from the order given.
        for (int id : {0, 2, 9, 3, 1}) {
            config->menuItemDatas.push_back({id, "spoon" + std::to_string(id), "ui/gem"});
        }
    }

    // Reads the menu's own list, whose indices are also the ones SetDefaultSelectedButton takes.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (Ref<ScrollMenuItem> item : menu->menuItemList) ids.push_back(item->MenuItemData().Id);
        return ids;
    }

    Ref<Node> window;
    Ref<HorizontalScrollMenu> menu;
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
};

TEST_F(MenusTest, UnlockedEntriesComeFirstAndCarryTheirMarks) {
    menu->SetMenuConfig(config);
    // The unlocked entries 0, 9, 1 are reversed and the locked 2 and 3 follow in their given
    // order. Id 9, which has no spoon, counts as unlocked but is not marked new.
    EXPECT_THAT(Ids(), ElementsAre(1, 9, 0, 2, 3));
    EXPECT_TRUE(menu->menuItemList[0]->newIcon->IsActive());
    EXPECT_FALSE(menu->menuItemList[1]->newIcon->IsActive());
    const Ref<ScrollMenuItem> locked = menu->menuItemList[3];
    EXPECT_TRUE(locked->lockIcon->IsActive());
    EXPECT_FALSE(locked->newIcon->IsActive() || locked->button->IsInteractable());
    // Spoon 2 comes after level 8. Counting from 0 that is the ninth day, so the label names the
    // tenth.
    EXPECT_EQ(locked->unlockDayText->text, "Day 10");

    menu->enableReverseMenu = false;
    menu->SetMenuConfig(config);
    RunFrames();
    EXPECT_THAT(Ids(), ElementsAre(0, 9, 1, 2, 3));
    // Five and not ten: setting the config again replaces the earlier entries.
    EXPECT_EQ(menu->scrollRect->content->node->ChildCount(), 5);

    // Empty data is allowed and leaves no entry in the scene.
    menu->SetMenuItemData({}, config->GetMenuItemObject());
    RunFrames();
    EXPECT_THAT(Scenes::FindAll<ScrollMenuItem>(), ElementsAre());
}

TEST_F(MenusTest, APickMovesTheHighlightAndTellsTheStep) {
    // The default pick is made while the menu is hidden and has to show once it is switched on.
    menu->node->SetActive(false);
    menu->SetMenuConfig(config);
    std::vector<std::string> calls;
    // The two overloads are told apart by the callback's parameters. Both stay in force, and the
    // one with the model runs first.
    menu->SetMenuSelectedAction([&](int, const std::string& model) { calls.push_back(model); });
    menu->SetMenuSelectedAction([&](int id) { calls.push_back(std::to_string(id)); });
    Haptics::Played().Add(menu, [&](Haptic) { calls.push_back("pulse"); });
    const Ref<ScrollMenuItem> first = menu->menuItemList[0], second = menu->menuItemList[2];

    // An index into the sorted list, not an id: position 2 holds spoon 0.
    menu->SetDefaultSelectedButton(2);
    menu->node->SetActive(true);
    RunFrames();
    EXPECT_TRUE(second->heightlightIcon->node->IsActive() && second->newIcon->IsActive());

    Tap(first->node);
    // The default pick reports spoon 0 without a pulse; the tap reports spoon 1 and then pulses.
    EXPECT_THAT(calls, ElementsAre("spoon0", "0", "spoon1", "1", "pulse"));
    EXPECT_TRUE(first->heightlightIcon->node->IsActive());
    // A tap takes away the new mark, while the default pick above left it in place.
    EXPECT_FALSE(first->newIcon->IsActive() || second->heightlightIcon->node->IsActive());
    // Five entries make 4 the last valid index.
    EXPECT_THROW(menu->SetDefaultSelectedButton(5), std::out_of_range);
}

TEST_F(MenusTest, ADragScrollsTheLastEntryIntoViewAndPicksNothing) {
    StartPictures();
    // A sixth entry makes the row reach past the right edge, so there is something to scroll.
    config->menuItemDatas.push_back({4});
    menu->SetMenuConfig(config);
    menu->SetTitle("Pick a spoon");
    menu->SetDefaultSelectedButton(1);
    // The three bars are here for the picture only; nothing below checks them.
    const Ref<ProgressPointBar> points = AddProgressPointBar(window, "Points", Top({0, -150}, {700, 80}));
    points->SetProgressMaxValue(6);
    points->SetProgress(2);
    AddProgressBar(window, "Bar", Top({0, -300}, {600, 60}))->SetProgress(0.4f, false);
    AddProgressPhaseBar(window, "Phases", Top({0, -450}, {600, 60}))->SetProgress(1.5f);
    RunFrames();
    TakePicture("menu");

    const Ref<UiRect> last = UiRect::Of(menu->menuItemList.back()->node);
    EXPECT_GT(last->ScreenRect().max.x, 540);
    // The drag starts on an entry other than the selected one, so a press mistaken for a tap would
    // change the selection.
    const Vec2 grab = UiRect::Of(menu->menuItemList[2]->node)->LocalToScreen({});
    Drag(grab, grab - Vec2(240, 0));
    RunSeconds(1);
    EXPECT_LT(last->ScreenRect().max.x, 540);
    EXPECT_EQ(menu->selectedMenuItem, menu->menuItemList[1]);
}

TEST_F(MenusTest, TheBarStaysBetweenEmptyAndFullAndGrowsInHalfASecond) {
    const Ref<ProgressBar> bar = AddProgressBar(window, "Bar", Middle({}, {600, 60}));
    bar->_minWidthValue = 100;
    bar->_maxWidthValue = 500;
    const auto width = [&] { return bar->progressImageRectTransform->Size().x; };
    // The width runs from 100 to 500, so 0.25 gives 100 + 0.25 * 400 = 200. Values outside 0 to 1
    // stop at the ends, and NaN counts as full. The last row leaves the bar at 100, where the
    // growth below starts.
    for (const auto& [progress, expected] : {std::pair{2.f, 500.f}, {0.25f, 200}, {NAN, 500}, {-1, 100}}) {
        bar->SetProgress(progress, false);
        EXPECT_FLOAT_EQ(width(), expected) << progress;
    }

    bar->SetProgress(1, true);
    RunSeconds(0.25f);
    // Half of the half second has passed, so the bar is about midway: (100 + 500) / 2 = 300.
    EXPECT_NEAR(width(), 300, 15);
    // Setting a value at once must also stop the growth under way; otherwise the bar would have
    // moved on from 100 by the next check.
    bar->SetProgress(0, false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(width(), 100);
}

TEST_F(MenusTest, TheMarkerMovesBetweenItsPhasePoints) {
    const Ref<ProgressPhaseBar> bar = AddProgressPhaseBar(window, "Phases", Middle({}, {600, 60}));
    const auto point = [&](int i) { return bar->phasePoints[i]->Position(); };
    // A whole number stands on a point and a fraction lies between two, so 1.5 is the middle of
    // points 1 and 2. Values beyond either end stay on the end point.
    for (const auto& [progress, expected] :
         {std::pair{3.7f, point(3)}, {1.5f, (point(1) + point(2)) / 2.f}, {-1, point(0)}}) {
        bar->SetProgress(progress);
        EXPECT_THAT(bar->progressBar->Position(), IsNear(expected, 1e-4f)) << progress;
    }
}

TEST_F(MenusTest, StepPointsShowWhatIsFinishedAndWhatIsUnderWay) {
    const Ref<ProgressPointBar> bar = AddProgressPointBar(window, "Points", Middle({}, {600, 60}));
    // Progress may be set before the number of steps, and that number may change: the second
    // maximum replaces the six points with four.
    bar->SetProgress(1);
    bar->SetProgressMaxValue(6);
    bar->SetProgressMaxValue(4);
    bar->SetProgress(2);
    RunFrames();

    std::string row;
    for (Ref<ProgressPoint> point : bar->pointContainer->GetAllInChildren<ProgressPoint>()) {
        row += point->doneImage->node->IsActive()         ? 'x'
               : point->processingImage->node->IsActive() ? '>'
                                                          : 'o';
        // A line joins a point to the next one, so the last point has none.
        if (point->lineImage->node->IsActive()) row += '-';
    }
    // With progress 2 of 4, the first two steps are done, the third is under way and the fourth is
    // still open.
    EXPECT_EQ(row, "x-x->-o");
}

}  // namespace
}  // namespace bauble
