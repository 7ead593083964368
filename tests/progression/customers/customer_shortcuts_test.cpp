/*
 * Checks what the counter screen opens by itself or through its shortcuts, and where those windows
 * lie on screens of several shapes. Arrive saves the coins, loads the day and lets the screen
 * settle; the tests then look for shown windows, change the balance or compare screen rectangles.
 * Static flags such as LevelEndState and PopUpOnce and the saved keys decide what opens, so a test
 * sets them before it arrives.
 */
#include "content/shell/sound.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "progression/album/photo_album_window.h"
#include "progression/coins/coin_asset_bar.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customer_window.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/daily/daily_reward_windows.h"
#include "progression/skins/skin_shop_window.h"
#include "progression/upgrades/decorate_upgrade_control.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class CustomerShortcutsTest : public ProgressionTest {
protected:
    CustomerShortcutsTest() {
        SoundFacade();
        RunFrames();
        // The flag is static and outlives a test, so it is set afresh here; the tests that look at
        // the shortcuts themselves turn it off before they arrive.
        DecorateUpgradeSave::LevelEndState = true;
    }

    // The counter after a level, with these coins, on this day counted from 1.
    void Arrive(int day, int coins) {
        // The coins are saved before the load, so that the screen finds them when it decides what
        // to open. Levels count from 0, so day 4 loads level 3.
        DailyRewardSave::SetCoinCount(coins);
        LoadMain(day - 1);
        RunSeconds(0.6f);
    }

    template <class T>
    static bool Shows() {
        // A window that exists but is hidden does not count, and with no window of the type the
        // answer is false.
        return std::ranges::any_of(Scenes::FindAll<T>(), [](Ref<T> each) { return each->node->IsShown(); });
    }
};

TEST_F(CustomerShortcutsTest, OnTheFourthDayTheSkinShopWaitsForTheDailyWindowAndOpensOnceEver) {
    // Lets the daily window open by itself on this arrival; the skin shop then has to wait until
    // it is closed.
    DailyRewardControl::PopUpOnce = false;
    Arrive(4, 500);
    EXPECT_TRUE(Shows<DailyRewardWindows>());
    EXPECT_FALSE(Shows<SkinShopWindow>());
    Tap(Scenes::Find<DailyRewardWindows>()->m_CloseBtn->node);
    RunFrames();
    EXPECT_TRUE(Shows<SkinShopWindow>());
    EXPECT_EQ(Prefs::GetInt(CustomerWindow::SKIN_POP_AUTO_KEY), 1);

    // The coins are the same, but the key saved at the first opening now holds 1, so the shop
    // stays shut.
    Arrive(5, 500);
    EXPECT_FALSE(Shows<SkinShopWindow>());
}

TEST_F(CustomerShortcutsTest, TheUpgradeScreenOpensAtOnceWhenDueAffordableAndTheDailyWindowIsDone) {
    const struct {
        int day;
        int coins;
        bool opens;
    } cases[] = {{6, 79, false}, {6, 80, true}, {7, 500, false}, {11, 500, true}};
    for (const auto& each : cases) {
        Arrive(each.day, each.coins);
        EXPECT_EQ(Shows<DecorateUpgradeControl>(), each.opens) << each.day << " " << each.coins;
    }
}

TEST_F(CustomerShortcutsTest, TheShortcutsComeASecondAfterTheCounterWithMarksForWhatCanBeBought) {
    // With the key already at 1 the skin shop does not open by itself over the shortcuts.
    Prefs::SetInt(CustomerWindow::SKIN_POP_AUTO_KEY, 1);
    DecorateUpgradeSave::LevelEndState = false;
    Arrive(3, 100);
    const Ref<CustomerWindow> counter = UIManager::Instance()->GetMainWindow().As<CustomerWindow>();
    // Arrive has run 0.6 s, so the shortcuts are still away; the next half second takes the time
    // to 1.1 s, just past the second they wait.
    EXPECT_FALSE(counter->btn_shop->IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(counter->btn_shop->IsActive() && counter->btn_decorate->IsActive() &&
                counter->btn_album->IsActive());
    EXPECT_TRUE(counter->decorate_tip->IsActive());
    EXPECT_FALSE(counter->shop_tip->IsActive());
    // No frame runs between the change of the balance and the checks, so the marks have to follow
    // the balance at once and not at the next update. 100 coins mark the upgrade alone, 400 mark
    // the shop too, and 0 clears both.
    DailyRewardSave::SetCoinCount(400);
    EXPECT_TRUE(counter->shop_tip->IsActive());
    DailyRewardSave::SetCoinCount(0);
    EXPECT_FALSE(counter->shop_tip->IsActive() || counter->decorate_tip->IsActive());
}

// Each window that the shortcuts open keeps its close button clear of the coin counter, whose own pill lies
// over the counter screen's.
TEST_F(CustomerShortcutsTest, TheMetaWindowsCloseButtonsLeaveTheCoinCounterClear) {
    DecorateUpgradeSave::LevelEndState = false;
    // The comparisons are strict, so rectangles that merely touch do not overlap: one that ends at
    // x = 100 is clear of one that starts there.
    const auto overlap = [](Ref<Node> a, Ref<Node> b) {
        const Rect one = UiRect::Of(a)->ScreenRect();
        const Rect two = UiRect::Of(b)->ScreenRect();
        return one.min.x < two.max.x && two.min.x < one.max.x && one.min.y < two.max.y &&
               two.min.y < one.max.y;
    };
    for (const std::pair<int, int>& size : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        const int width = size.first, height = size.second;
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        StartPictures(width, height);
        Arrive(4, 1000);
        const Ref<CustomerWindow> counter = UIManager::Instance()->GetMainWindow().As<CustomerWindow>();
        const Ref<Node> coins = counter->node->GetInChildren<CoinAssetBar>()->node;
        // The window gets a second to come to rest before it is measured, and is destroyed
        // afterwards so that it does not lie over the next one.
        const auto check = [&](Ref<Node> window, std::string_view close, std::string_view name) {
            RunSeconds(1);
            TakePicture(fmt::format("{}_{}x{}", name, width, height));
            EXPECT_FALSE(overlap(window->Find(close), coins)) << name;
            window->Destroy();
            RunFrames();
        };
        counter->OnSkinShop();
        check(Scenes::Find<SkinShopWindow>()->node, "Card/Back", "skin_shop");
        counter->OnAlbum();
        check(Scenes::Find<PhotoAlbumWindow>()->node, "Card/Back", "album");
        counter->album = nullptr;
        counter->OnDailyReward();
        check(Scenes::Find<DailyRewardWindows>()->node, "Card/Close", "daily_reward");
    }
}

// On a VIP's day the daily window pops up over the counter, and its card hides each of the counter's
// buttons wholly or leaves it wholly in sight under the shade: none shows cut off at the card's edge, and the
// card's badge leaves the next unlock in sight.
TEST_F(CustomerShortcutsTest, TheDailyCardCutsNoneOfTheCountersButtonsOnAVipsDay) {
    // Day 8 loads level 7, one of the levels with a VIP at the counter.
    constexpr int VIP_DAY = 8;
    for (const std::pair<int, int>& size : {std::pair{540, 1260}, {540, 960}, {540, 720}}) {
        const int width = size.first, height = size.second;
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        StartPictures(width, height);
        // The daily window pops up once per process, so the flag is cleared for each screen size.
        DailyRewardControl::PopUpOnce = false;
        Arrive(VIP_DAY, 0);
        RunSeconds(1);
        const Ref<CustomerWindow> counter = UIManager::Instance()->GetMainWindow().As<CustomerWindow>();
        ASSERT_TRUE(counter->skipVipButton->node->IsShown());
        ASSERT_TRUE(Shows<DailyRewardWindows>());
        const Ref<Node> cardNode = Scenes::Find<DailyRewardWindows>()->node->Find("Card");
        const Rect card = UiRect::Of(cardNode)->ScreenRect();
        // Its badge stands under the words and the bar of the next unlock, not over them.
        const Ref<Node> nextUnlock = Scenes::FindNode("NextUnlock");
        ASSERT_TRUE(nextUnlock);
        const Rect badge = UiRect::Of(cardNode->Find("Badge"))->ScreenRect();
        for (const char* part : {"Caption", "Bar"})
            EXPECT_LE(badge.max.y, UiRect::Of(nextUnlock->Find(part))->ScreenRect().min.y) << part;
        for (Ref<Button> button :
             {counter->skipVipButton, counter->vipAcceptButton, counter->normalAcceptButton}) {
            if (!button->node->IsShown()) continue;
            const Rect rect = UiRect::Of(button->node)->ScreenRect();
            // Hidden means inside the card on all four sides; clear means wholly above or below
            // it. With a card from y = 300 to 900, a button from 200 to 300 is clear, while one
            // from 280 to 340 is cut and fails. A button beside the card at its height counts as
            // neither.
            const bool hidden = rect.min.x >= card.min.x && rect.max.x <= card.max.x &&
                                rect.min.y >= card.min.y && rect.max.y <= card.max.y;
            const bool clear = rect.max.y <= card.min.y || rect.min.y >= card.max.y;
            EXPECT_TRUE(hidden || clear) << button->node->name << " from " << rect.min.y << " to "
                                         << rect.max.y << ", the card from " << card.min.y;
        }
        TakePicture(fmt::format("vip_daily_reward_{}x{}", width, height));
        // Removed before the next size, so that Find there gives the window of that pass.
        Scenes::Find<DailyRewardWindows>()->node->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace bauble
