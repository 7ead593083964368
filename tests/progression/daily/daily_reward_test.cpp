/*
 * Checks the daily reward from its button on the counter screen through the window to the saved
 * list and the paid coins. The fixture fixes the calendar at noon on 5 March 2021; StartButton
 * loads a day, OpenWindow shows the window and ClaimFree takes the reward and waits for the coins.
 * A claim is first signed in the list and paid later, with the number of paid claims kept under
 * its own key, and several tests break in between the two or start from a save with odd contents.
 * Saved values must be written before StartButton, since the start reads them.
 */
#include "content/shell/sound.h"
#include "platform/base/calendar.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/daily/daily_reward_windows.h"
#include "shell/windows/ui_canvas_window.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class DailyRewardTest : public ProgressionTest {
protected:
    DailyRewardTest() {
        Calendar::Set(DateTime(2021, 3, 5, 12));
        SoundFacade();
        RunFrames();
    }

    // The counter screen's daily button; without `popUp`, as if its window had opened by itself already.
    Ref<DailyRewardControl> StartButton(int level, bool popUp = false) {
        // The flag says that the window has already opened by itself, so it is the opposite of
        // `popUp`.
        DailyRewardControl::PopUpOnce = !popUp;
        LoadMain(level);
        RunFrames();
        // The search includes inactive nodes, because the button is switched off on early days and
        // after the last claim.
        return Scenes::Find<DailyRewardControl>(Search::All);
    }

    // Once it has popped in.
    Ref<DailyRewardWindows> OpenWindow() {
        Ref<DailyRewardWindows> window =
            InstantiateWindow(DailyRewardControl::WINDOW_KEY, UICanvasWindow::Instance()->content->node)
                ->Get<DailyRewardWindows>();
        window->Init();
        RunSeconds(0.4f);
        return window;
    }

    static Ref<DailyRewardWindows> ShownWindow() {
        for (Ref<DailyRewardWindows> window : Scenes::FindAll<DailyRewardWindows>()) {
            if (window->node->IsShown()) return window;
        }
        return nullptr;
    }

    // Claims with the free button and lets the coins land.
    void ClaimFree(Ref<DailyRewardWindows> window) {
        Tap(window->m_Claim->node);
        // Long enough for the coins to land and be paid; a balance read sooner could still be the
        // old one.
        RunSeconds(1.6f);
    }

    static bool ClaimShown(Ref<DailyRewardWindows> window) { return window->m_Claim->node->IsShown(); }
    // The time left and the button for an ad belong together: both have to be in sight.
    static bool CountdownShown(Ref<DailyRewardWindows> window) {
        return window->m_Time->node->IsShown() && window->m_RVBtn->node->IsShown();
    }
    static int Signed() { return DailyRewardSave::GetInstance().SignedCount(); }
};

TEST_F(DailyRewardTest, AFirstStartSavesAnEmptyListAndTheFourthDayOpensTheWindowOnce) {
    // On level 2, the third day, the button is still off, yet the start has already saved the
    // empty list.
    EXPECT_FALSE(StartButton(2, true)->node->IsActiveSelf());
    EXPECT_EQ(Prefs::GetString(DailyRewardSave::SAVEKEY), R"({"SignInFos":[]})");
    EXPECT_FALSE(ShownWindow());

    StartButton(3, true);
    const Ref<DailyRewardWindows> window = ShownWindow();
    ASSERT_TRUE(window);
    RunSeconds(0.4f);
    EXPECT_TRUE(ClaimShown(window));
    ClaimFree(window);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 300);
    Tap(window->m_CloseBtn->node);
    RunFrames();

    // Once per process, even with a claimable day.
    Calendar::Set(DateTime(2021, 3, 6, 9));
    LoadMain(4);
    RunFrames();
    EXPECT_FALSE(ShownWindow());
}

TEST_F(DailyRewardTest, FreeClaimsFollowTheCalendarDayAndNeitherResetNorSkip) {
    const Ref<DailyRewardControl> button = StartButton(4);
    EXPECT_TRUE(button->m_UpdateTip->IsActive());
    // One minute before midnight. The claim takes less than two seconds, so it still falls on 5
    // March.
    Calendar::Set(DateTime(2021, 3, 5, 23, 59));
    Ref<DailyRewardWindows> window = OpenWindow();
    ClaimFree(window);
    EXPECT_FALSE(ClaimShown(window));
    EXPECT_TRUE(CountdownShown(window));
    EXPECT_FALSE(button->m_UpdateTip->IsActive());

    // Just past midnight the same open window offers the next day, and the button is marked again.
    ASSERT_TRUE(RunUntil([] { return Calendar::Now() > DateTime(2021, 3, 6, 0, 0, 2); }, 90));
    EXPECT_TRUE(ClaimShown(window));
    EXPECT_TRUE(button->m_UpdateTip->IsActive());
    ClaimFree(window);
    EXPECT_EQ(Signed(), 2);

    // Two days missed: the next is still day 3. A clock set back counts as another day too.
    const struct {
        DateTime now;
        int coins;
    } days[] = {{DateTime(2021, 3, 9, 10), 300 + 400 + 500},
                {DateTime(2021, 3, 2, 10), 300 + 400 + 500 + 700}};
    for (const auto& day : days) {
        Calendar::Set(day.now);
        // The calendar is moved before the old window is replaced, so the new one opens on the new
        // date.
        window->Destroy();
        window = OpenWindow();
        RunFrames();
        EXPECT_TRUE(ClaimShown(window));
        ClaimFree(window);
        EXPECT_EQ(DailyRewardSave::CoinCount(), day.coins);
    }
    const std::string saved = Prefs::GetString(DailyRewardSave::SAVEKEY);
    // The entry keeps the moment of the claim, month first, and not just its day.
    EXPECT_NE(saved.find(R"({"DateTime":"03/05/2021 23:59:00","HasSigned":true})"), std::string::npos)
        << saved;
}

TEST_F(DailyRewardTest, AWindowOpenedAfterTodaysClaimCountsDownToMidnightAndAnAdGivesTheNextDay) {
    StartButton(4);
    ClaimFree(OpenWindow());

    const Ref<DailyRewardWindows> window = OpenWindow();
    // From 18:52:50 to midnight is 5:07:10. The clock runs on during the frame that follows, and
    // the part of a second left over is dropped, which shows 05:07:09.
    Calendar::Set(DateTime(2021, 3, 5, 18, 52, 50));
    RunFrames();
    EXPECT_FALSE(ClaimShown(window));
    EXPECT_TRUE(CountdownShown(window));
    EXPECT_EQ(window->m_Time->text, "05:07:09");

    Tap(window->m_RVBtn->node);
    RunSeconds(2);
    EXPECT_EQ(Signed(), 2);
    // Day 1 gave 300 and the ad brings day 2's 400 on the same date. The countdown stays, because
    // the free claim is still tied to midnight.
    EXPECT_EQ(DailyRewardSave::CoinCount(), 700);
    EXPECT_EQ(sdk.History().back(), "rewarded NextDailyReward");
    EXPECT_TRUE(CountdownShown(window));
}

TEST_F(DailyRewardTest, AClaimIsPaidOnceWhetherTheWindowClosesOrTheGameDoes) {
    StartButton(4);
    const Ref<DailyRewardWindows> window = OpenWindow();
    Tap(window->m_Claim->node);
    // Before the first coin lands, as when the next day's screen replaces it.
    window->Destroy();
    // Time in which coins still in flight could land and pay a second time; the balance has to
    // stay at 300.
    RunSeconds(2);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 300);
    EXPECT_EQ(Prefs::GetInt(DailyRewardSave::PAID_KEY), 1);
}

TEST_F(DailyRewardTest, AClaimThatTheGameClosedOnIsPaidAtTheNextStart) {
    // The list as a game that closed between the claim of day 2 and its landing left it.
    Prefs::SetString(DailyRewardSave::SAVEKEY,
                     R"({"SignInFos":[{"DateTime":"03/03/2021 10:00:00","HasSigned":true},)"
                     R"({"DateTime":"03/04/2021 10:00:00","HasSigned":true}]})");
    // Two days are signed but one is paid, so the start owes day 2's 400 and brings 300 to 700.
    // The call of PayClaims(2) below then finds nothing left to pay.
    Prefs::SetInt(DailyRewardSave::PAID_KEY, 1);
    Prefs::SetInt("CoinCount", 300);
    StartButton(4);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 700);
    DailyRewardSave::GetInstance().PayClaims(2);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 700);
}

class DamagedListTest : public DailyRewardTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedListTest, IsKeptAsideAndTheDaysStartAgainWithTheirCoins) {
    Prefs::SetString(DailyRewardSave::SAVEKEY, GetParam());
    // The paid count has to go back with the list. If 2 stayed, the new first claim would look
    // paid already and its 300 coins would be missing.
    Prefs::SetInt(DailyRewardSave::PAID_KEY, 2);
    StartButton(4);
    EXPECT_EQ(Signed(), 0);
    EXPECT_EQ(Prefs::GetString(DailyRewardSave::DAMAGED_KEY), GetParam());
    EXPECT_EQ(Prefs::GetString(DailyRewardSave::SAVEKEY), R"({"SignInFos":[]})");
    ClaimFree(OpenWindow());
    EXPECT_EQ(DailyRewardSave::CoinCount(), 300);
}

// A date that cannot be read, an object where the list should be, and a list where the outer
// object should be.
INSTANTIATE_TEST_SUITE_P(Lists, DamagedListTest,
                         testing::Values(R"({"SignInFos":[{"DateTime":"yesterday"}]})", R"({"SignInFos":{}})",
                                         "[]"));

// Counts that no play leaves in a save: claimed days, as many paid, and coins owed.
struct Counts {
    const char* name;
    int paid, owed;
};

// GoogleTest finds this by its name and uses it to print the parameter in messages, instead of the
// bytes of the struct.
void PrintTo(const Counts& counts, std::ostream* out) { *out << counts.name; }

class AbsurdCountsTest : public DailyRewardTest, public testing::WithParamInterface<Counts> {};

// Day 1 was claimed and paid; day 2, worth 400, is claimed now, and then 100 coins are owed and paid.
TEST_P(AbsurdCountsTest, NeitherWithholdNorRepayCoins) {
    Prefs::SetString(DailyRewardSave::SAVEKEY,
                     R"({"SignInFos":[{"DateTime":"03/04/2021 10:00:00","HasSigned":true}]})");
    Prefs::SetInt(DailyRewardSave::PAID_KEY, GetParam().paid);
    Prefs::SetInt(DailyRewardSave::OWED_KEY, GetParam().owed);
    // Together with day 2's 400 and the 100 owed this makes 800. A paid count of a billion must
    // not swallow the 400, one of -3 must not pay day 1 again, and -300 owed must not eat up the
    // 100.
    DailyRewardSave::SetCoinCount(300);
    StartButton(4);
    ClaimFree(OpenWindow());
    DailyRewardSave::OweCoins(100);
    DailyRewardSave::PayOwedCoins();
    EXPECT_EQ(DailyRewardSave::CoinCount(), 800);
}

INSTANTIATE_TEST_SUITE_P(Saves, AbsurdCountsTest,
                         testing::Values(Counts{"MorePaidThanClaimed", 1'000'000'000, 0},
                                         Counts{"PaidBelowZero", -3, 0}, Counts{"OwedBelowZero", 1, -300}),
                         [](const testing::TestParamInfo<Counts>& each) { return each.param.name; });

TEST_F(DailyRewardTest, TheTwentyFifthClaimHidesTheButtonAndClosesTheWindow) {
    std::string list = R"({"SignInFos":[)";
    // 24 signed entries, with a comma before each but the first. They share one date, which is not
    // today's, so the 25th can be claimed.
    for (int day = 1; day <= 24; ++day)
        list += std::string(day > 1 ? "," : "") + R"({"DateTime":"02/01/2021 10:00:00","HasSigned":true})";
    Prefs::SetString(DailyRewardSave::SAVEKEY, list + "]}");
    const Ref<DailyRewardControl> button = StartButton(30, true);
    Ref<DailyRewardWindows> window = ShownWindow();
    ASSERT_TRUE(window);
    RunSeconds(0.4f);
    // Taken after the start and compared as a difference, so whatever the start paid for the
    // earlier days does not enter the sum.
    const int before = DailyRewardSave::CoinCount();
    Tap(window->m_Claim->node);
    EXPECT_FALSE(button->node->IsActive());
    // The window is still there 2.2 s after the tap and gone by 2.4 s, while the button disappears
    // at once.
    RunSeconds(2.2f);
    EXPECT_TRUE(window);
    RunSeconds(0.2f);
    EXPECT_FALSE(window);
    EXPECT_EQ(DailyRewardSave::CoinCount(), before + 1200);

    window = OpenWindow();
    // Called directly, past the buttons: with 25 days signed another claim must add neither an
    // entry nor coins.
    window->OnClaimEvent();
    RunSeconds(2);
    EXPECT_EQ(Signed(), 25);
    EXPECT_EQ(DailyRewardSave::CoinCount(), before + 1200);
}

TEST_F(DailyRewardTest, TheCoinPictureGrowsWithTheDaysAmount) {
    // The amounts stand on both sides of each change of picture: 400 still has the first and 500
    // the second, 800 still has the second and 1000 the third.
    const struct {
        int coins;
        const char* sprite;
    } cases[] = {{300, "UI/DailyBonus/coin_01"},  {400, "UI/DailyBonus/coin_01"},
                 {500, "UI/DailyBonus/coin_02"},  {800, "UI/DailyBonus/coin_02"},
                 {1000, "UI/DailyBonus/coin_03"}, {1200, "UI/DailyBonus/coin_03"}};
    for (const auto& each : cases) {
        EXPECT_EQ(DailyRewardWindows::GetCoinSprite(each.coins), Assets::Load<Sprite>(each.sprite))
            << each.coins;
    }
}

}  // namespace
}  // namespace bauble
