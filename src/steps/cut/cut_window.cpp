/*
 * Hides the cut window's optional controls when it wakes, wires their callbacks on request, and
 * starts the fail window's pictures one at a time by number.
 */
#include "steps/cut/cut_window.h"

#include "platform/animation/animator.h"
#include "platform/input/haptics.h"

namespace bauble {

void CutWindow::Awake() {
    UIWindow::Awake();
    if (cutterMenu) cutterMenu->node->SetActive(false);
    if (doneButton) doneButton->node->SetActive(false);
}

void CutWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    // A copy is kept first, since the next line moves config away.
    menuConfig = config;
    cutterMenu->SetMenuConfig(std::move(config));
}

void CutWindow::SetCutterMenuSelectedAction(std::function<void(int id)> action) {
    cutterMenu->SetMenuSelectedAction(std::move(action));
}

void CutWindow::SetSelectionDoneAction(std::function<void()> action) {
    doneAction = std::move(action);
    // Earlier listeners go first, so that a second call replaces the action and one press runs it
    // once.
    doneButton->onClick.RemoveAll();
    doneButton->onClick.Add(this, [this] {
        Haptics::Play(Haptic::Selection);
        if (doneAction) doneAction();
    });
}

void CutFailWindowAnimCtrl::PlayIdleAnim(int num) {
    const auto animate = [](const OptionalRef<Node>& target) {
        // A picture or an animator that is not there is passed over in silence.
        if (!target) return;
        if (const Ref<Animator> animator = target->Get<Animator>()) animator->SetEnabled(true);
    };
    switch (num) {
        case 1: animate(sawImage); break;
        case 2:
            if (buttonLightSweep) buttonLightSweep->PlayAnim = true;
            break;
        case 3: animate(greenLine); break;
        default: break;
    }
}

}  // namespace bauble
