#pragma once

#include <functional>

#include "shell/windows/ui_window.h"

namespace bauble {

// A window that waits for one tap.
class UnlockFirstLevelWindow : public UIWindow {
public:
    void SetCallback(std::function<void()> value) { callback = std::move(value); }
    void OnTap() {
        if (callback) callback();
    }

private:
    std::function<void()> callback;
};

}  // namespace bauble
