// The two fail windows. Each shows in a picture what would have been right.
#include "content/progression/hud/hud_widgets.h"
#include "progression/hud/fail_window.h"

namespace bauble {
namespace {

using namespace kit;

void AddFailWindow(const char* key, const char* picture, const char* advice) {
    // The template is built after this function has returned, so the three pointers are captured
    // by value. They must outlive it too, which string literals do; the text of a temporary string
    // would be gone.
    Assets::AddTemplate(key, [=] {
        Ref<FailWindow> window = AddRect(nullptr, key)->node->Add<FailWindow>();
        AddShade(window->node);
        Ref<Node> card = AddCard(window->node, "Card", Middle({0, -40}, {860, 1080}))->node;
        AddPopIn(card);
        AddLabel(card, "Title", Top({0, -120}, {700, 140}), "OOPS!", {104, CORAL, INK});
        Ref<Node> frame = AddPanel(card, "Frame", Top({0, -420}, {680, 430}), Lighter(LILAC, 0.5f), 48)->node;
        // The insets leave the picture 640 by 400 inside the frame, so art of another shape than
        // 8:5 would not fit it exactly.
        AddPicture(frame, "Picture", Cover({20, 15}), picture);
        AddLabel(card, "Advice", Bottom({0, 350}, {720, 140}), advice);
        AddButton(card, "Replay", Bottom({0, 160}, BUTTON_SIZE), "TRY AGAIN")
            ->onClick.Bind(window, &FailWindow::OnReplayButtonClicked);
        return window->node;
    });
}

const Registration content([] {
    // Each key names both the template and its root node, so the two windows differ only in key,
    // picture and advice.
    AddFailWindow("UI_CutFailWindow", "hud/cut_advice",
                  "Tap when the line is under the saw and turns green.");
    AddFailWindow("UI_GrindFailWindow", "hud/grind_advice",
                  "Stop grinding while the marker is in the green.");
});

}  // namespace
}  // namespace bauble
