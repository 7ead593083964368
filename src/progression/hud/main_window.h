#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menus/progress_point_bar.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The HUD of a level, which its steps drive.
class MainWindow : public UIWindow {
public:
    static constexpr const char* RATE_US = "RATE_US";
    // The day of the one automatic request for a rating.
    static constexpr int ShowRateUsLevel = 3;

    Ref<ProgressPointBar> progressBar;
    Ref<Image> handImage;
    std::vector<Ref<Image>> wowImages;
    Ref<Text> levelText;
    // Its parent is the panel that is shown and hidden with it.
    Ref<Text> _tips;
    Ref<Text> _tips1;
    Ref<Node> slideGesture;
    Ref<Text> slideGestureText;

    COPIED_FIELDS(UIWindow, progressBar, handImage, wowImages, levelText, _tips, _tips1, slideGesture,
                  slideGestureText)

    Ref<Text> tips() const { return _tips; }
    Ref<Text> tips1() const { return _tips1; }

    void SetLevelText(std::string text) { levelText->text = std::move(text); }
    void ShowTips(std::string txt);
    void HideTips() { _tips->node->Parent()->SetActive(false); }
    // Any praise picture but the last.
    void ShowWow();
    void ShowHandUpTip(bool isShow) { handImage->node->SetActive(isShow); }
    void ShowSlideGesture(bool isShow, std::string text);
    void HideTopUI();

    // Whether the automatic request is still to be made.
    static bool RateUs();
    static void SetRateUs(bool value);
    static void CheckAutoShowRateUsPop();

protected:
    void Start() override { CheckAutoShowRateUsPop(); }
};

}  // namespace bauble
