#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The choice between setting a gem in a holder and decorating the ring. A locked choice shows its lock and
// the day on which it opens, and a still picture; an unlocked one its moving picture.
class ChooseDecorationWindow : public UIWindow {
public:
    Ref<Button> holderButton;
    Ref<Node> holderLockIcon;
    Ref<Text> holderUnlockDay;
    Ref<Button> decorationButton;
    Ref<Node> decorationLockIcon;
    Ref<Text> decorationUnlockDay;
    // Called with 1 for the holder and 0 for the decoration.
    std::function<void(int)> chooseAction;
    Ref<Node> m_holderAni;
    Ref<Image> m_holderImage;
    Ref<Node> m_decorationAni;
    Ref<Image> m_decorationImage;

    COPIED_FIELDS(UIWindow, holderButton, holderLockIcon, holderUnlockDay, decorationButton,
                  decorationLockIcon, decorationUnlockDay, m_holderAni, m_holderImage, m_decorationAni,
                  m_decorationImage)

    void SetChooseAction(std::function<void(int)> callback) { chooseAction = std::move(callback); }
    void OnHolderButtonClicked() { choose(1); }
    void OnDecorationButtonClicked() { choose(0); }
    void setholderGif(bool isUnlocked) { setGif(m_holderAni, m_holderImage, isUnlocked); }
    void setdecorationGif(bool isUnlocked) { setGif(m_decorationAni, m_decorationImage, isUnlocked); }

protected:
    void Start() override;

private:
    void choose(int answer);
    static void setGif(Ref<Node> animation, Ref<Image> still, bool isUnlocked);
};

}  // namespace bauble
