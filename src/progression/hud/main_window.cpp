/*
 * Shows, hides and animates parts of the level HUD on request, and makes one automatic request for
 * a rating. Whether that request is still due is kept in Prefs, so it holds between runs.
 */
#include "progression/hud/main_window.h"

#include "platform/base/random.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "progression/analytics/qzp_rate_us_copy.h"
#include "progression/flow/level_manager.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

constexpr float WOW_END_HEIGHT = -100;
constexpr float WOW_SECONDS = 0.8f;

}  // namespace

void MainWindow::ShowTips(std::string txt) {
    // HideTips switches off only the parent, so the parent has to be switched on again here as
    // well as the text.
    _tips->node->Parent()->SetActive(true);
    _tips->node->SetActive(true);
    _tips->text = std::move(txt);
}

void MainWindow::ShowWow() {
    // The upper bound itself isn't drawn: with five pictures, Range(0, 4) gives an index from 0 to
    // 3.
    const Ref<Image> picture = wowImages.at(Random::Range(0, static_cast<int>(wowImages.size()) - 1));
    // One that is still dropping goes home first, or its place in mid-air would be remembered.
    Tween::CancelAll(picture->node, Tween::Completion::Run);
    picture->node->SetActive(true);

    const Ref<UiRect> rect = picture->GetRect();
    const Vec2 home = rect->AnchoredPosition();
    // The callbacks capture rect and home by value because they run after this method has
    // returned.
    Tween::Value(picture->node, home.y, WOW_END_HEIGHT, WOW_SECONDS,
                 [=](float y) {
                     rect->SetAnchoredPosition({home.x, y});
                 })
        .SetEase(Ease::OutElastic)
        .OnComplete([=] {
            // Also runs when a later ShowWow cancels the tween, and that is what sends a picture
            // home from mid-air.
            rect->SetAnchoredPosition(home);
            rect->node->SetActive(false);
        });
    SoundManager::Instance->PlaySFX(SoundsClip::small_success, false);
}

void MainWindow::ShowSlideGesture(bool isShow, std::string text) {
    slideGestureText->text = std::move(text);
    slideGesture->SetActive(isShow);
}

void MainWindow::HideTopUI() {
    progressBar->node->SetActive(false);
    levelText->node->SetActive(false);
}

// The stored value is inverted: 0 means the request is still due and 1 means it has been made.
bool MainWindow::RateUs() { return Prefs::GetInt(RATE_US) == 0; }

void MainWindow::SetRateUs(bool value) { Prefs::SetInt(RATE_US, value ? 0 : 1); }

void MainWindow::CheckAutoShowRateUsPop() {
    // Day 3 is level 2, hence the minus one. The test is for that level alone, and the flag
    // cleared below keeps a replay of the day from asking again.
    if (LevelManager::Instance()->currentLevel != ShowRateUsLevel - 1 || !RateUs()) return;
    QZPRateUs_Copy::Popup();
    SetRateUs(false);
}

}  // namespace bauble
