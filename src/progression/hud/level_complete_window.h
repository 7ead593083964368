#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// A plain end-of-level window. No day opens it.
class LevelCompleteWindow : public UIWindow {
public:
    Ref<Text> levelText;
    Ref<Button> continueButton;
    Ref<UiRect> container;
    Ref<Node> btn_next;
    Ref<Node> btn_replay;
    std::function<void()> callback;

    COPIED_FIELDS(UIWindow, levelText, continueButton, container, btn_next, btn_replay)

    void SetLevelText(std::string text) { levelText->text = std::move(text); }
    void SetContinueButtonAction(std::function<void()> action);
    void OnReplay();

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Not known before the start.
    std::optional<Vec3> originContainerPosition;
};

}  // namespace bauble
