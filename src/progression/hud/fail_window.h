#pragma once

#include "shell/windows/ui_window.h"

namespace bauble {

// Offers another try after a failed cut or grind.
class FailWindow : public UIWindow {
public:
    std::function<void()> action;

    void SetReplayButtonAction(std::function<void()> replay) { action = std::move(replay); }
    void OnReplayButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace bauble
