/*
 * Plays through the shop's upgrade screen: buying levels, watching the shop change, turning the
 * view, leaving, and opening without being asked. Tests set coins and day, enter through the
 * customer window as a player would, and tap the rows of the screen. Purchases show up in Prefs at
 * once but in the scene only after a delay, so the amounts of time run between steps are part of
 * what is tested.
 */
#include "content/shell/sound.h"
#include "platform/storage/prefs.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customer_window.h"
#include "progression/flow/game_controller.h"
#include "progression/upgrades/build_appear_control.h"
#include "progression/upgrades/decorate_upgrade_control.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class DecorateUpgradeTest : public ProgressionTest {
protected:
    DecorateUpgradeTest() {
        SoundFacade();
        RunFrames();
    }

    // The screen from the counter of this day, counted from 1, once the camera has flown in.
    Ref<DecorateUpgradeControl> Open(int day, int coins) {
        // Coins are set before the scene loads. The day is counted from 1 and the level from 0, so
        // day 2 loads level 1.
        DailyRewardSave::SetCoinCount(coins);
        LoadMain(day - 1);
        RunSeconds(1.2f);
        // By now the main window has to be the customer window, since OnDecorate is called on it
        // directly.
        UIManager::Instance()->GetMainWindow().As<CustomerWindow>()->OnDecorate();
        RunSeconds(1.2f);
        return Scenes::Find<DecorateUpgradeControl>();
    }

    static Ref<BuildAppearControl> Shop() { return GameController::Instance()->BuildAppear(); }
    // Looks at each item's own active flag, so the count does not depend on whether its parents
    // are active.
    static int ShownItems() {
        return static_cast<int>(std::ranges::count_if(Shop()->m_InteriorItems,
                                                      [](Ref<Node> item) { return item->IsActiveSelf(); }));
    }
    // The rows of the screen lie in the order of the UpgradeType values, which serve as indexes.
    static Ref<DecorateUpgradeItem> Row(Ref<DecorateUpgradeControl> screen, UpgradeType type) {
        return screen->m_upgradeItems[static_cast<int>(type)];
    }
};

TEST_F(DecorateUpgradeTest, ALineCanBeRaisedUpToTheDaysLevelAndOneCoinShortBuysNothing) {
    // The purse holds 309 coins. Raising the wall to level 2 costs 80 and to level 3 costs 110,
    // which leaves 119, one less than the 120 asked for the interior.
    const Ref<DecorateUpgradeControl> screen = Open(2, 80 + 110 + 119);
    ASSERT_TRUE(screen);
    const Ref<DecorateUpgradeItem> wall = Row(screen, UpgradeType::Wall);
    const Ref<DecorateUpgradeItem> interior = Row(screen, UpgradeType::Interior);
    for (int price : {80, 110}) {
        EXPECT_EQ(wall->m_coinCount->text, std::to_string(price));
        Tap(wall->m_coinButton->node);
        RunFrames();
    }
    EXPECT_EQ(DailyRewardSave::CoinCount(), 119);
    EXPECT_EQ(Prefs::GetInt("Wall_key"), 3);
    EXPECT_EQ(wall->m_upgradeLevel->text, "LEVEL 3");
    // On day 2 the wall stops at level 3, and the row then names the day that lifts the lock
    // instead of a price.
    EXPECT_TRUE(wall->m_lockUnit->IsActive() && wall->m_unClickMask->IsActive());
    EXPECT_EQ(wall->m_lockLevel->text, "DAY 3");

    EXPECT_TRUE(interior->m_LockCoin->IsActive() && interior->m_unClickMask->IsActive());
    EXPECT_EQ(interior->m_LockCoinText->text, "120");
    // No point of the button can be pressed while the mask is up, so the tap cannot even begin.
    EXPECT_FALSE(PointerEvents::PressPoint(interior->m_coinButton->node));
    EXPECT_TRUE(Row(screen, UpgradeType::Floor)->m_coinUnit->IsActive());
}

TEST_F(DecorateUpgradeTest, AWallShowsItsNewLookAfterHalfASecondAndTheLevelsOutlastARestart) {
    const Ref<DecorateUpgradeControl> screen = Open(3, 1000);
    const Ref<MeshRenderer> wall = Shop()->m_wallRenders[0];
    const Asset<Texture> before = wall->materials[0]->MainTexture();
    EXPECT_EQ(before, Assets::Load<Texture>("upgradeTexeture/wall_01"));
    // The purchase is made at once, but the wall changes between 0.4 and 0.6 seconds after the
    // tap. Its effect is running by then and has ended at 6.1 seconds.
    Tap(Row(screen, UpgradeType::Wall)->m_coinButton->node);
    RunSeconds(0.4f);
    EXPECT_EQ(wall->materials[0]->MainTexture(), before);
    RunSeconds(0.2f);
    EXPECT_EQ(wall->materials[0]->MainTexture(), Assets::Load<Texture>("upgradeTexeture/wall_02"));
    EXPECT_TRUE(Shop()->m_wallEffect->IsActive());
    RunSeconds(5.5f);
    EXPECT_FALSE(Shop()->m_wallEffect->IsActive());

    // Level 2 is day 3 again. The wall is fetched anew from the reloaded shop, so its texture can
    // come only from the saved level.
    LoadMain(2);
    EXPECT_EQ(Shop()->m_wallRenders[0]->materials[0]->MainTexture(),
              Assets::Load<Texture>("upgradeTexeture/wall_02"));
}

TEST_F(DecorateUpgradeTest, TwoQuickPiecesOfFurnitureBothArriveAndTheViewTurnsToThem) {
    const Ref<DecorateUpgradeControl> screen = Open(5, 1000);
    EXPECT_EQ(ShownItems(), 1);
    Tap(Row(screen, UpgradeType::Interior)->m_coinButton->node);
    // The second tap lands before the first piece has appeared. At 0.4 seconds the shop still
    // shows one item, and a second later it shows three, so the later purchase must not cancel the
    // earlier one.
    RunSeconds(0.2f);
    Tap(Row(screen, UpgradeType::Interior)->m_coinButton->node);
    RunSeconds(0.2f);
    EXPECT_EQ(ShownItems(), 1);
    RunSeconds(1);
    EXPECT_EQ(ShownItems(), 3);
    EXPECT_LE(std::abs(screen->Offset()), screen->MaxOffset);
    EXPECT_NE(screen->Offset(), 0);
}

TEST_F(DecorateUpgradeTest, ADragTurnsTheViewSlowerPastItsLimitAndItSpringsBack) {
    const Ref<DecorateUpgradeControl> screen = Open(2, 0);
    const Ref<Node> panel = screen->m_dragPanel->node;
    const std::optional<Vec2> from = PointerEvents::PressPoint(panel);
    ASSERT_TRUE(from);
    // The last movement keeps turning the view while the finger rests.
    Press(*from);
    // Dragging to the left gives a positive offset. The finger stays down for two more seconds,
    // which carries the view past MaxOffset.
    MoveTo(*from + Vec2(-400, 0), 0.3f);
    RunSeconds(2);
    const float dragged = screen->Offset();
    EXPECT_GT(dragged, screen->MaxOffset);
    Release();
    RunSeconds(3);
    // The view settles at the limit it went past and does not return to the middle.
    EXPECT_NEAR(screen->Offset(), screen->MaxOffset, 0.5f);
}

TEST_F(DecorateUpgradeTest, GoingBackFliesHomeAndSwitchesTheShopsCameraOffEvenIfTheScreenGoesFirst) {
    for (bool leaveAtOnce : {false, true}) {
        const Ref<DecorateUpgradeControl> screen = Open(2, 0);
        const Ref<Camera> camera = Shop()->GetCamera();
        EXPECT_TRUE(camera->node->IsActive());
        Tap(screen->m_backButton->node);
        EXPECT_TRUE(UIManager::Instance()->GetMainWindow()->node->IsActive());
        // With the screen destroyed right after the tap, the shop's camera must still be switched
        // off, so that step cannot depend on the screen being alive.
        if (leaveAtOnce) screen->node->Destroy();
        RunSeconds(1.2f);
        EXPECT_FALSE(camera->node->IsActive()) << leaveAtOnce;
        // A Ref turns false once its object is destroyed.
        EXPECT_FALSE(screen);
    }
}

TEST_F(DecorateUpgradeTest, TheScreenOpensByItselfOnTheSixthDayAndThenEveryFifth) {
    LoadMain(0);
    DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    // The order of the rows matters, because an answer of true also records the day. After 6 the
    // next is due five days later, so 10 is too early and 11 is due.
    const struct {
        int day;
        bool due;
    } days[] = {{5, false}, {6, true}, {7, false}, {10, false}, {11, true}, {12, false}, {16, true}};
    for (const auto& each : days) {
        // No scene is loaded between days, so the stored level and the running one are both moved
        // by hand.
        Prefs::SetInt("Level", each.day - 1);
        LevelManager::Instance()->currentLevel = each.day - 1;
        EXPECT_EQ(DecorateUpgradeControl::HaveAutoCreateUpgradeUI(), each.due) << each.day;
    }
    EXPECT_EQ(save.LastAutoOpenUILevel(), 16);
}

TEST_F(DecorateUpgradeTest, EveryLineAtTheTopShowsOnlyItsMaskAndNoBadge) {
    // Level 11 is the top of each line. Day 20 and 5000 coins rule out a lock by day or by price,
    // which leaves the mask alone to show.
    for (const char* key : {"Interior_key", "Wall_key", "Floor_key"}) Prefs::SetInt(key, 11);
    const Ref<DecorateUpgradeControl> screen = Open(20, 5000);
    for (Ref<DecorateUpgradeItem> row : screen->m_upgradeItems) {
        EXPECT_TRUE(row->m_unClickMask->IsActive());
        EXPECT_FALSE(row->m_coinUnit->IsActive() || row->m_lockUnit->IsActive() ||
                     row->m_LockCoin->IsActive());
    }
    EXPECT_FALSE(DecorateUpgradeControl::HaveEnoughCoinToUpgrade());
    EXPECT_EQ(ShownItems(), 11);
}

}  // namespace
}  // namespace bauble
