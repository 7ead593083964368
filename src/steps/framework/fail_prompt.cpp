/*
 * Loads a window whose action sets a flag, waits for that flag, then destroys the window.
 */
#include "steps/framework/fail_prompt.h"

#include "progression/hud/fail_window.h"

namespace bauble {

Routine ShowFailWindow(Ref<MainWindow> hud, std::string key) {
    Flag done;
    const Ref<FailWindow> window = hud->LoadWindow<FailWindow>(key);
    window->action = done.Setter();
    co_await done;
    window->Destroy();
}

}  // namespace bauble
