/*
 * Loads the glass window through the HUD and checks what is hidden at first and what its done
 * button does.
 */
#include "steps/glass/create_jewel_window.h"

#include "platform/input/haptics.h"
#include "steps/choice/choice_test_support.h"

namespace bauble {
namespace {

TEST_F(ChoiceTest, TheGlassWindowShowsNothingAtFirstAndItsDoneButtonPulsesWithOrWithoutAnAction) {
    OpenHud(6);
    const Ref<CreateJewelWindow> window = hud->LoadWindow<CreateJewelWindow>("UI_CreateJewelWindow");
    RunFrames();
    EXPECT_FALSE(window->horizontalScrollMenu->node->IsActive());
    EXPECT_FALSE(window->doneButton->node->IsActive());
    EXPECT_FALSE(window->progressBar->node->IsActive());

    window->ShowDoneButton(true);
    std::vector<std::string> calls;
    Haptics::Played().Add(window, [&](Haptic) { calls.push_back("pulse"); });
    // Tapped before this test sets an action: the pulse must come by itself, and once an action is
    // set it comes ahead of it.
    Tap(window->doneButton->node);
    window->SetDoneButtonClickAction([&] { calls.push_back("done"); });
    Tap(window->doneButton->node);
    EXPECT_THAT(calls, testing::ElementsAre("pulse", "pulse", "done"));
}

}  // namespace
}  // namespace bauble
