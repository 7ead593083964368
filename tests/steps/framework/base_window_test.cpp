/*
 * Checks a BaseWindow built by hand on a canvas: when its tap tip shows and what a tap on its done
 * button sets off.
 */
#include "steps/framework/base_window.h"

#include "content/kit/widgets.h"
#include "platform/input/haptics.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using namespace kit;

class BaseWindowTest : public PointerTest {
protected:
    BaseWindowTest() {
        const Ref<Node> root = AddRect(AddCanvas("Canvas")->node, "Window")->node;
        // The window's fields are filled in while its root is inactive, so they are set before it
        // first becomes active.
        root->SetActive(false);
        window = root->Add<BaseWindow>();
        window->doneButton = AddButton(root, "Done", Middle({}, BUTTON_SIZE), "DONE");
        window->tapTipText = AddLabel(root, "Tip", Cover(), "");
        window->tapTip = window->tapTipText->node;
        root->SetActive(true);
    }

    Ref<BaseWindow> window;
};

TEST_F(BaseWindowTest, TheTapTipNeverAppearsUnderAHeldFinger) {
    // The rows share one window, so their order matters. Rows 0 and 3 make the same call under a
    // held finger: the first finds the tip hidden and leaves it so, the other finds it up from row
    // 2 and keeps it. Row 4 hides it with isDelay and the text stays "3", while row 6 hides it
    // without and the text becomes "6".
    const struct {
        bool held, isShow, isDelay;
        bool shown;
        const char* text;
    } calls[] = {
        {true, true, false, false, "0"},   {true, true, true, false, "0"},  {false, true, true, true, "2"},
        {true, true, false, true, "3"},    {true, false, true, false, "3"}, {false, true, false, true, "5"},
        {false, false, false, false, "6"},
    };
    int index = 0;
    for (const auto& call : calls) {
        SCOPED_TRACE(index);
        if (call.held) Press(Vec2(5, 5));
        window->ShowTapTip(call.isShow, std::to_string(index++), call.isDelay);
        EXPECT_EQ(window->tapTip->IsActive(), call.shown);
        EXPECT_EQ(window->tapTipText->text, call.text);
        if (call.held) Release();
    }
}

TEST_F(BaseWindowTest, DonePulsesOnceAndRunsOnlyTheLatestAction) {
    EXPECT_FALSE(window->doneButton->node->IsActive());
    window->ShowDoneButton(true);
    std::vector<std::string> calls;
    Haptics::Played().Add(window, [&](Haptic) { calls.push_back("pulse"); });
    window->SetDoneButtonClickAction([&] { calls.push_back("first"); });
    window->SetDoneButtonClickAction([&] { calls.push_back("second"); });
    Tap(window->doneButton->node);
    // Null clears the action, so the second tap gives only the pulse.
    window->SetDoneButtonClickAction(nullptr);
    Tap(window->doneButton->node);
    EXPECT_THAT(calls, testing::ElementsAre("pulse", "second", "pulse"));
}

}  // namespace
}  // namespace bauble
