// The days as a player goes through them, on a small level that stands in for the crafting scenes: it shows
// the HUD and three buttons that end it as the result window would.
#include "content/kit/widgets.h"
#include "content/shell/sound.h"
#include "progression/customers/customer_window.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/choose_mechanic_window.h"
#include "progression/flow/game_controller.h"
#include "progression/hud/main_window.h"
#include "progression/unlocks/unlock_panel_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using namespace kit;
using testing::ElementsAre;
using testing::IsEmpty;

// Loads the HUD, as a level's controller does, and offers the ends of a level.
class TestLevel : public Component {
protected:
    void Start() override {
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        Ref<Node> ends = AddCanvas("Ends", 10)->node;
        // Under the level's own node, so that the buttons go when the level is unloaded and Named
        // does not find them later.
        ends->SetParent(node);
        // The name serves as both the node's name and the label; Named finds the button by the
        // first.
        const auto add = [&](const char* name, float y, std::function<void()> action) {
            AddButton(ends, name, Bottom({0, y}, BUTTON_SIZE), name)->onClick.Add(node, std::move(action));
        };
        // Two stars stand for a win and none for a loss. Both finish the day; a replay takes the
        // other way, through OnRetry.
        add("Win", 200, [] { GameController::Instance()->OnGameFinished(2, FinalObjectiveType::Ring); });
        add("Lose", 400, [] { GameController::Instance()->OnGameFinished(0, FinalObjectiveType::Ring); });
        // The customers are told of the replay before the retry brings the counter back, so that
        // the same customer stays instead of leaving.
        add("Replay", 600, [] {
            CustomersManager::Instance()->isReplayGame = true;
            GameController::Instance()->OnRetry(0);
        });
    }
};

// Drives whole days through the real windows: Start loads a day, Accept takes the customer, Choose
// picks a mechanic, Named finds the buttons that end the level and PassPanels clears what was
// unlocked. The helpers wait for the window they need, so tests call them in that order without
// counting frames.
class GameFlowTest : public ProgressionTest {
protected:
    GameFlowTest() {
        frameSeconds = 0.05f;
        for (const char* scene :
             {"Scenes/Levels/NutRing", "Scenes/Levels/LineRing", "Scenes/CreateJewel/CreateJewel"}) {
            // The three level scenes that the tests reach get the same small level. The root is
            // named after its scene, which is how LevelScene tells which one was loaded. The name
            // is captured by value, because the loop variable is gone when the scene is built.
            Assets::AddScene(scene, [scene] { Node::Create(scene)->Add<TestLevel>(); });
        }
        SoundFacade();
        // As if the third day's request for a rating had been made, whose card would cover the level.
        Prefs::SetInt(MainWindow::RATE_US, 1);
        RunFrames();
    }

    // Starts the game on this level, as a new process would.
    void Start(int level) {
        LoadMain(level);
        RunFrames(3);
    }

    template <class T>
    static Ref<T> Main() {
        // Gives null while the main window is of another type, so the same call serves to wait for
        // a window and to fetch it.
        return UIManager::Instance()->GetMainWindow().As<T>();
    }

    // The level scene that is loaded, by its root's name; empty for none.
    static std::string LevelScene() {
        const Ref<TestLevel> level = Scenes::Find<TestLevel>();
        return level ? level->node->name : "";
    }

    static Ref<Node> Named(const char* name) {
        // Looks through buttons alone, so another node with the same name is not taken. A missing
        // name is reported as a failure and gives null.
        for (Ref<Button> button : Scenes::FindAll<Button>()) {
            if (button->node->name == name) return button->node;
        }
        ADD_FAILURE() << "No button " << name;
        return nullptr;
    }

    // With whichever accept button the day offers.
    void Accept() {
        const Ref<CustomerWindow> counter = Counter();
        // The button's own state decides, not whether its parents are shown. It is off on ordinary
        // days and once a VIP has been skipped.
        const bool vip = counter->vipAcceptButton->node->IsActiveSelf();
        Tap((vip ? counter->vipAcceptButton : counter->normalAcceptButton)->node);
        RunFrames();
    }

    Ref<CustomerWindow> Counter() {
        // An EXPECT, because GoogleTest's ASSERT cannot be used in a function that returns a
        // value. After a timeout the result is null.
        EXPECT_TRUE(RunUntil([] { return bool(Main<CustomerWindow>()); }, 1));
        return Main<CustomerWindow>();
    }

    void Choose(const char* card) {
        // The ASSERT leaves this helper but not the test that called it, which then goes on
        // without a choice having been made.
        ASSERT_TRUE(RunUntil([] { return bool(Main<ChooseMechanicWindow>()); }, 1));
        Tap(Main<ChooseMechanicWindow>()->node->Find(std::string("Choices/") + card));
        RunFrames(3);
    }

    // Presses the done button of each panel as it comes; gives the banner and type name of each.
    std::vector<std::string> PassPanels() {
        std::vector<std::string> shown;
        // Panels come one after another, so the loop ends when none has appeared for half a
        // second. A finish that unlocks nothing gives an empty list.
        while (RunUntil([] { return bool(Scenes::Find<UnlockPanelWindow>()); }, 0.5f)) {
            const Ref<UnlockPanelWindow> panel = Scenes::Find<UnlockPanelWindow>();
            std::string banner;
            // One banner is expected to be on; its name goes before the bar, as in "NEW
            // FEATURE|PAINTING". Items and customers have no type name, which leaves the part
            // after the bar empty.
            for (Ref<Node> each : {panel->bannerNewFeature, panel->bannerNewItem, panel->bannerNewCustomer}) {
                if (each->IsActiveSelf()) banner = each->name;
            }
            shown.push_back(banner + "|" + panel->typeNameText->text);
            RunSeconds(1.1f);
            Tap(panel->doneButton->node);
            RunFrames(2);
        }
        return shown;
    }

    // The start type of each mission event, in order.
    std::vector<std::string> MissionEvents() const {
        std::vector<std::string> types;
        // Both events carry missionStartedType, so a finish shows which kind of start it belongs
        // to. Other SDK calls are passed over, and a mission event without the parameter makes
        // `at` throw.
        for (const SdkCall& call : sdk.calls) {
            if (call.call != "missionStarted" && call.call != "missionComplete") continue;
            types.push_back(call.call + " " + std::get<std::string>(call.params.at("missionStartedType")));
        }
        return types;
    }
};

TEST_F(GameFlowTest, TheFirstDayIsTheNutRingWithoutCustomerOrChoiceAndEndsWithTwoPanels) {
    // Level 0 is the first day, which goes straight to the level without a counter screen or a
    // choice.
    Start(0);
    EXPECT_EQ(LevelScene(), "Scenes/Levels/NutRing");
    EXPECT_TRUE(Main<MainWindow>());
    EXPECT_FALSE(CustomersManager::Instance()->m_environment->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(sdk.IsBannerShown());
    const auto bannerRequests = [&] { return std::ranges::count(sdk.History(), "showBanner"); };
    const auto firstStart = bannerRequests();

    Tap(Named("Win"));
    // The new level is saved on the tap itself, before the panels are passed, so a game closed at
    // a panel would still go on to the next day.
    EXPECT_EQ(Prefs::GetInt("Level"), 1);
    EXPECT_TRUE(CustomersManager::Instance()->m_environment->IsActiveSelf());
    EXPECT_THAT(PassPanels(), ElementsAre("CUSTOMERS|", "NEW ITEM|"));
    // No one was served, so nobody reacts, and the next day begins at once.
    EXPECT_EQ(Counter()->levelTxt->text, "DAY 2");
    EXPECT_THAT(MissionEvents(), ElementsAre("missionStarted new", "missionComplete new"));
    EXPECT_EQ(sdk.CallsOf("missionComplete").front().params.at("CompletedType"), AnalyticsValue("win"));
    // Only the banner's own area asks again: the flow asks once a process.
    RunSeconds(0.5f);
    EXPECT_EQ(bannerRequests(), firstStart + 1);
}

TEST_F(GameFlowTest, ACustomerIsAcceptedAndTheChosenMechanicsSceneIsLoaded) {
    Start(1);
    // Standing at the counter does not start a mission yet; the event comes with the accept below.
    EXPECT_THAT(MissionEvents(), IsEmpty());
    const Ref<CustomerWindow> counter = Counter();
    EXPECT_EQ(counter->levelTxt->text, "DAY 2");
    EXPECT_TRUE(counter->bubbleImage->sprite == Assets::Load<Sprite>("chat_bubble_2"));
    EXPECT_FALSE(counter->vipAcceptButton->node->IsActiveSelf());
    const Ref<ProgressBar> bar = counter->unlockProgressBar;
    // A width midway between the least and the greatest stands for a bar that is half full.
    EXPECT_FLOAT_EQ(bar->progressImageRectTransform->SizeDelta().x,
                    (bar->_minWidthValue + bar->_maxWidthValue) / 2);
    Tap(counter->normalAcceptButton->node);
    RunFrames();

    const Ref<ChooseMechanicWindow> choice = Main<ChooseMechanicWindow>();
    ASSERT_TRUE(choice);
    EXPECT_THAT(MissionEvents(), ElementsAre("missionStarted new"));
    EXPECT_FALSE(sdk.IsBannerShown());
    // The spoon opens after the third day.
    EXPECT_TRUE(choice->unlockSpoonButton->IsLocked());
    // The label counts days from 1, so DAY 4 stands for level 3. The button must also refuse
    // presses, not merely look locked.
    EXPECT_EQ(choice->unlockSpoonButton->unlockInfo->text, "DAY 4");
    EXPECT_FALSE(choice->unlockSpoonButton->actionButton->Answers());
    Choose("Nut");
    EXPECT_EQ(LevelScene(), "Scenes/Levels/NutRing");
    EXPECT_FALSE(CustomersManager::Instance()->m_environment->IsActiveSelf());

    // The served customer reacts while the next comes forward, then the third day begins.
    const std::string served = CustomersManager::Instance()->CurrentCustomer()->node->name;
    Tap(Named("Win"));
    EXPECT_THAT(PassPanels(), ElementsAre("NEW FEATURE|PAINTING"));
    ASSERT_TRUE(RunUntil([] { return bool(Main<CustomerWindow>()); }, 4));
    // The name taken before the win must no longer be the one at the counter when the next day's
    // screen appears.
    EXPECT_NE(CustomersManager::Instance()->CurrentCustomer()->node->name, served);
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
}

TEST_F(GameFlowTest, TheBottleIsFreeAfterAnAcceptedVipAndCostsAnAdAfterASkip) {
    // Slow ads do not finish at once, so what follows an ad is waited for with RunUntil.
    sdk.SetAds(ScriptedSdk::Ads::Slow);
    // Both ways run in one test, because the choice is kept in the static IsSkipVip: the second
    // pass must not inherit the first one's value.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "accepted");
        Start(7);
        const Ref<CustomerWindow> counter = Counter();
        EXPECT_FALSE(counter->normalAcceptButton->node->IsActiveSelf());
        EXPECT_TRUE(counter->vipEffect->IsActiveSelf());
        if (skip) {
            const std::string vip = CustomersManager::Instance()->CurrentCustomer()->node->name;
            Tap(counter->skipVipButton->node);
            EXPECT_FALSE(counter->skipVipButton->node->IsActiveSelf());
            // The ordinary accept stays away while the line moves up. It is still missing after
            // 1.7 s and there after 1.9 s, by which time another customer is at the counter.
            RunSeconds(1.7f);
            EXPECT_FALSE(counter->normalAcceptButton->node->IsActiveSelf());
            RunSeconds(0.2f);
            EXPECT_NE(CustomersManager::Instance()->CurrentCustomer()->node->name, vip);
            Tap(counter->normalAcceptButton->node);
        } else {
            Tap(counter->vipAcceptButton->node);
            ASSERT_TRUE(RunUntil([] { return bool(Main<ChooseMechanicWindow>()); }, 2));
        }
        RunFrames(2);
        // The skip flag, the answer of BottleNeedsAd and the ad mark on the card have to agree:
        // each is true after a skip and false after an accepted VIP.
        EXPECT_EQ(CustomerWindow::IsSkipVip, skip);
        EXPECT_EQ(Main<ChooseMechanicWindow>()->BottleNeedsAd(), skip);
        EXPECT_EQ(Main<ChooseMechanicWindow>()->unlockBottleButton->adsGO->IsActiveSelf(), skip);

        // Counted from here, so that the ad watched to accept the VIP is not taken for one that
        // the bottle cost.
        const size_t adsBefore = sdk.CallsOf("rewarded").size();
        Choose("Bottle");
        EXPECT_EQ(sdk.CallsOf("rewarded").size() - adsBefore, skip ? 1u : 0u);
        ASSERT_TRUE(RunUntil([] { return LevelScene() == "Scenes/CreateJewel/CreateJewel"; }, 2));
    }
    EXPECT_THAT(sdk.History(), testing::Contains("rewarded VIP"));
    EXPECT_THAT(sdk.History(), testing::Contains("rewarded TryGlass"));
}

// The bottle follows the ad's readiness only while it is unlocked and costs an ad.
TEST_F(GameFlowTest, TheBottleWaitsForAnAdOnlyWhenItCostsOneAndStaysLockedUntilItsDay) {
    // Level 6 comes before the bottle opens, level 8 has it open at the price of an ad, and on
    // level 7 the accepted VIP makes it free.
    const struct {
        int level;
        bool vip;
        bool locked;
    } cases[] = {{6, false, true}, {8, false, false}, {7, true, false}};
    for (const auto& [level, vip, locked] : cases) {
        SCOPED_TRACE(level);
        // The VIP's own ad must be ready to accept her.
        sdk.SetRewardedReady(vip);
        Start(level);
        Accept();
        ASSERT_TRUE(RunUntil([] { return bool(Main<ChooseMechanicWindow>()); }, 2));
        // Readiness now goes off, on and off again. The locked bottle answers at no point, the
        // free one throughout, and the one on level 8 follows: no, yes, no.
        sdk.SetRewardedReady(false);
        RunFrames();
        const Ref<Button> bottle = Main<ChooseMechanicWindow>()->unlockBottleButton->actionButton;
        EXPECT_EQ(bottle->Answers(), vip);
        // No frame runs before the check, so the button has to react to the change itself.
        sdk.SetRewardedReady(true);
        EXPECT_EQ(bottle->Answers(), !locked);
        sdk.SetRewardedReady(false);
        EXPECT_EQ(bottle->Answers(), vip);
        // Plays the day to its end and lets the line move up, so that the next case does not start
        // in the middle of a level.
        Choose("Nut");
        Tap(Named("Lose"));
        PassPanels();
        RunSeconds(4);
    }
}

TEST_F(GameFlowTest, AVipWindowShownAgainAfterASkipOffersTheOrdinaryAccept) {
    Start(7);
    const Ref<CustomerWindow> counter = Counter();
    Tap(counter->skipVipButton->node);
    // Hidden while the skip is still under way, so the ordinary accept has to come even though the
    // window was away for part of the wait.
    counter->Hide();
    RunFrames();
    counter->Show();
    RunSeconds(2);
    EXPECT_TRUE(counter->normalAcceptButton->node->IsActiveSelf());
    EXPECT_FALSE(counter->vipAcceptButton->node->IsActiveSelf());
    // The line moved up all the same.
    EXPECT_EQ(CustomersManager::Instance()->m_customerQueue.size(), 4u);
    EXPECT_FALSE(CustomersManager::Instance()->CurrentCustomer()->node->name.starts_with("vip"));
}

TEST_F(GameFlowTest, EachLevelShowsAtMostOnePanelForWhatItUnlocks) {
    // The levels are those being finished: ending level 1 announces painting, and ending level 22
    // announces nothing.
    const struct {
        int level;
        std::vector<std::string> panels;
    } cases[] = {{1, {"NEW FEATURE|PAINTING"}},
                 {2, {"NEW FEATURE|CULINARY JEWELRY"}},
                 {4, {"NEW ITEM|"}},
                 {6, {"NEW FEATURE|GLASS JEWELRY"}},
                 {11, {"NEW ITEM|"}},
                 {22, {}}};
    for (const auto& [level, panels] : cases) {
        SCOPED_TRACE(level);
        Start(level);
        Accept();
        Choose("Nut");
        // A loss will do, because what is unlocked depends on the level and not on the stars.
        Tap(Named("Lose"));
        EXPECT_THAT(PassPanels(), testing::ElementsAreArray(panels));
        RunSeconds(4);
    }
}

// As from an unlock file that names a mechanic unknown to the game.
TEST_F(GameFlowTest, AMechanicWithoutANameIsAnnouncedWithoutOneAndTheNextDayComes) {
    Start(6);
    Accept();
    Choose("Nut");
    // Changed after the choice and before the finish, so that the level is entered normally and
    // the panel for the bottle is the first to meet the unknown value 9.
    State().GetMechanicDescr(MechanicType::Bottle)->MechanicType = static_cast<MechanicType>(9);
    Tap(Named("Lose"));
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<UnlockPanelWindow>()); }, 1));
    const Ref<UnlockPanelWindow> panel = Scenes::Find<UnlockPanelWindow>();
    EXPECT_TRUE(panel->bannerNewFeature->IsActiveSelf());
    EXPECT_EQ(panel->typeNameText->text, "");
    RunSeconds(1.1f);
    Tap(panel->doneButton->node);
    // Waiting for the counter and level 7 together shows that the nameless panel did not hold up
    // the flow.
    EXPECT_TRUE(
        RunUntil([] { return Main<CustomerWindow>() && LevelManager::Instance()->currentLevel == 7; }, 6));
}

TEST_F(GameFlowTest, ASprayColourThatUnlocksMarksTheSprayStepNewForTheNextLevel) {
    Start(4);
    Accept();
    Choose("Nut");
    // Cleared first, so that the mark found after the win can come only from the unlock and not
    // from the step's earlier state.
    State().SetStepNewState("Spray", false, 0);
    Tap(Named("Win"));
    EXPECT_TRUE(State().IsStepNew("Spray"));
    // The level recorded is the one just finished, 4, and not the one that starts next.
    EXPECT_EQ(State().GetUnlockStepDescr("Spray")->LastUnlockLevel, 4);
}

TEST_F(GameFlowTest, AReplayKeepsTheLevelAndTheCustomerAndReportsCompleteReplayUntilAFinish) {
    Start(2);
    Tap(Counter()->normalAcceptButton->node);
    Choose("Nut");
    const std::string customer = CustomersManager::Instance()->CurrentCustomer()->node->name;
    // A replay leaves the saved level at 2, opens no panel and keeps the customer.
    Tap(Named("Replay"));
    RunFrames(3);
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
    EXPECT_THAT(PassPanels(), IsEmpty());
    Tap(Counter()->normalAcceptButton->node);
    Choose("Nut");
    EXPECT_EQ(CustomersManager::Instance()->CurrentCustomer()->node->name, customer);
    // A second replay in a row shows that the kind of start stays completeReplay and does not fall
    // back after one round.
    Tap(Named("Replay"));
    RunFrames(3);
    Tap(Counter()->normalAcceptButton->node);
    Choose("Nut");
    Tap(Named("Win"));
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    // An end reports the kind its own start had, so the first replay closes a "new" mission and
    // the following start is the first completeReplay. The win closes the last of them, and the
    // next day's accept is "new" again.
    EXPECT_THAT(MissionEvents(),
                ElementsAre("missionStarted new", "missionComplete new", "missionStarted completeReplay",
                            "missionComplete completeReplay", "missionStarted completeReplay",
                            "missionComplete completeReplay"));
    PassPanels();
    ASSERT_TRUE(RunUntil([] { return bool(Main<CustomerWindow>()); }, 5));
    Tap(Main<CustomerWindow>()->normalAcceptButton->node);
    RunFrames();
    EXPECT_EQ(MissionEvents().back(), "missionStarted new");
}

TEST_F(GameFlowTest, ARestartInMidLevelPlaysTheSameLevelAsARetry) {
    Start(2);
    Tap(Counter()->normalAcceptButton->node);
    Choose("Nut");
    // The game closes in mid-level and starts again.
    ReopenStorage();
    // The level is read back from the reopened storage. It is still 2, because the level was not
    // finished, and that is shown as DAY 3.
    Start(Prefs::GetInt("Level"));
    EXPECT_EQ(Counter()->levelTxt->text, "DAY 3");
    Tap(Counter()->normalAcceptButton->node);
    RunFrames();
    // The first start has no end, since the game closed on it. The saved trace of it turns the
    // second start of the same level into a retry, which is another kind than a replay chosen by
    // the player.
    EXPECT_THAT(MissionEvents(), ElementsAre("missionStarted new", "missionStarted retry"));
}

}  // namespace
}  // namespace bauble

namespace bauble {
namespace {

// Every control of the counter and the choice lies on screen, at the narrowest screen and the widest.
TEST_F(GameFlowTest, TheCounterAndTheChoiceFitEveryScreen) {
    // The whole rectangle has to lie within the screen; touching the edge still counts as inside.
    const auto onScreen = [](Ref<Node> node, Vec2 screen) {
        const Rect area = UiRect::Of(node)->ScreenRect();
        return area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y;
    };
    for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(height);
        StartPictures(width, height);
        // Level 1 has an ordinary customer and level 7 a VIP, so the counter is pictured with each
        // set of buttons.
        for (const int level : {1, 7}) {
            // A new line, as on the first start of the game on that day.
            if (CustomersManager::Instance()) CustomersManager::Instance()->node->Destroy();
            RunFrames();
            Start(level);
            RunSeconds(1.5f);
            TakePicture(fmt::format("counter_{}_{}x{}", level, width, height));
            const Ref<CustomerWindow> counter = Counter();
            // The buttons of both kinds are measured on both days, including those switched off,
            // so a place off the screen is found even where the button is not in use.
            for (Ref<Node> each : {counter->levelTxt->node, counter->bubbleImage->node,
                                   counter->unlockProgressBar->node, counter->skipVipButton->node,
                                   counter->vipAcceptButton->node, counter->normalAcceptButton->node})
                EXPECT_TRUE(onScreen(each, Vec2(width, height))) << each->Path();
            Accept();
            // Gives the choice time to come up and settle before it is pictured and its cards are
            // measured.
            RunSeconds(1);
            TakePicture(fmt::format("choice_{}_{}x{}", level, width, height));
            for (const char* card : {"Nut", "Spoon", "Bottle"}) {
                EXPECT_TRUE(onScreen(Main<ChooseMechanicWindow>()->node->Find(std::string("Choices/") + card),
                                     Vec2(width, height)));
            }
        }
    }
}

}  // namespace
}  // namespace bauble
