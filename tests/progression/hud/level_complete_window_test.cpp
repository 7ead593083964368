/*
 * Checks the window shown at the end of a level: the timed entrance of its buttons, its reset when
 * shown again, and what Continue and Replay do. The fixture registers a small hand-built template
 * under its own key, and Open instantiates it after the main scene and the customers manager. From
 * then on the tests only let time pass, tap, and read the window's state.
 */
#include "progression/hud/level_complete_window.h"

#include "content/kit/widgets.h"
#include "platform/input/haptics.h"
#include "progression/customers/customers_manager.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using namespace kit;

constexpr const char* KEY = "Test_LevelCompleteWindow";

class LevelCompleteWindowTest : public ProgressionTest {
protected:
    LevelCompleteWindowTest() {
        Assets::AddTemplate(KEY, [] {
            // The canvas is the root that gets instantiated and the window sits below it, which is
            // why Open looks for the window among the children.
            Ref<Node> screen = AddCanvas("Screen")->node;
            Ref<LevelCompleteWindow> window = AddRect(screen, "Window")->node->Add<LevelCompleteWindow>();
            window->container = AddRect(window->node, "Container", Middle({0, 200}, {800, 1000}));
            window->levelText = AddLabel(window->container->node, "Day", Top({0, -100}, {600, 100}), "");
            window->continueButton =
                AddButton(window->container->node, "Continue", Middle({}, BUTTON_SIZE), "GO");
            window->btn_next = AddRect(window->container->node, "Next", Bottom({0, 300}, {200, 100}))->node;
            // Replay is bound to OnReplay here in the template, while Continue gets its action
            // later through SetContinueButtonAction.
            AddButton(window->container->node, "Replay", Bottom({0, 100}, BUTTON_SIZE), "AGAIN")
                ->onClick.Bind(window, &LevelCompleteWindow::OnReplay);
            window->btn_replay = window->container->node->Find("Replay");
            return screen;
        });
    }

    Ref<LevelCompleteWindow> Open() {
        LoadMain(3);
        // Needed before a tap on Replay, whose mark is read back from
        // CustomersManager::Instance().
        Instantiate(Assets::LoadTemplate(CustomersManager::TEMPLATE_KEY));
        const Ref<LevelCompleteWindow> window =
            Instantiate(Assets::LoadTemplate(KEY))->GetInChildren<LevelCompleteWindow>();
        RunFrames();
        return window;
    }
};

TEST_F(LevelCompleteWindowTest, ItsButtonsComeOneByOneAndTheContainerIsBackInPlaceWhenShownAgain) {
    const Ref<LevelCompleteWindow> window = Open();
    // In the order of appearance: next, continue, replay. The checks fall at 0.6, 1.1 and 2.1
    // seconds after opening.
    const auto shown = [&] {
        return std::array{window->btn_next->IsActive(), window->continueButton->node->IsActive(),
                          window->btn_replay->IsActive()};
    };
    using Shown = std::array<bool, 3>;
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(shown(), (Shown{false, false, false}));
    RunSeconds(0.6f);
    EXPECT_EQ(shown(), (Shown{true, false, false}));
    RunSeconds(0.5f);
    EXPECT_EQ(shown(), (Shown{true, true, false}));
    RunSeconds(1);
    EXPECT_EQ(shown(), (Shown{true, true, true}));

    const Vec3 place = window->container->node->Position();
    // Pushes the container away from its place, so a Show that only switched the window back on
    // would fail the position check.
    window->container->node->SetPosition(place + Vec3(300, -200, 0));
    window->Hide();
    RunFrames();
    window->Show();
    RunFrames();
    EXPECT_THAT(window->container->node->Position(), IsNear(place, 0.001f));
    // The entrance starts over with the second Show: Continue is hidden again and takes its 1.1
    // seconds once more.
    EXPECT_FALSE(window->continueButton->node->IsActive());
    RunSeconds(1.1f);
    EXPECT_TRUE(window->continueButton->node->IsActive());
}

TEST_F(LevelCompleteWindowTest, ContinueRunsTheLastActionAndReplayMarksTheCustomerForAWave) {
    const Ref<LevelCompleteWindow> window = Open();
    std::vector<std::string> calls;
    // Declared after calls and so destroyed before it; the callback writes into that vector.
    const Subscription pulses = Haptics::Played().Subscribe([&](Haptic) { calls.push_back("pulse"); });
    window->SetLevelText("DAY 4");
    window->SetContinueButtonAction([&] { calls.push_back("first"); });
    // Replaces the first action instead of adding to it, so "first" must not turn up below.
    window->SetContinueButtonAction([&] { calls.push_back("second"); });
    // Long enough for Replay, the last button to come, to be there for its tap.
    RunSeconds(2.1f);
    EXPECT_EQ(window->levelText->text, "DAY 4");

    Tap(window->continueButton->node);
    EXPECT_THAT(calls, testing::ElementsAre("pulse", "second"));
    EXPECT_FALSE(CustomersManager::Instance()->IsReplayGame());
    calls.clear();
    Tap(window->btn_replay);
    // Replay runs the same action as Continue, after the same pulse; the mark on the customers
    // manager is what tells them apart.
    EXPECT_THAT(calls, testing::ElementsAre("pulse", "second"));
    EXPECT_TRUE(CustomersManager::Instance()->IsReplayGame());
}

}  // namespace
}  // namespace bauble
