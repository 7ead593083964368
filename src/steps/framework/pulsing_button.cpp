/*
 * Rewires a button to pulse and then run one action.
 */
#include "steps/framework/pulsing_button.h"

#include "platform/input/haptics.h"

namespace bauble {

void SetPulsingAction(Component& owner, Ref<Button> button, std::function<void()> action) {
    // Without this, repeated calls would stack up their actions.
    button->onClick.RemoveAll();
    button->onClick.Add(&owner, [action = std::move(action)] {
        Haptics::Play(Haptic::Selection);
        if (action) action();
    });
}

}  // namespace bauble
