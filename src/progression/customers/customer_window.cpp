/*
 * Fills the counter window from the current level whenever it is shown, and handles its buttons.
 * The first start also decides whether the upgrade screen or the skin shop opens by itself, and
 * from then on coin changes refresh the hint marks. Accepting runs the event set by the game flow.
 * Skipping a VIP hands the line to the customers manager and swaps the VIP buttons for the plain
 * one.
 */
#include "progression/customers/customer_window.h"

#include "platform/input/haptics.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "progression/album/photo_album_window.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customers_manager.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/daily/daily_reward_windows.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/skins/skin_shop_window.h"
#include "progression/unlocks/next_unlock.h"
#include "progression/upgrades/decorate_upgrade_control.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "progression/upgrades/decorate_upgrade_windows.h"
#include "shell/effects/splash_white.h"
#include "shell/utilities/game_util.h"
#include "shell/windows/ui_canvas_window.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

// Days 1 to 21 have a picture of their own; later days go round six shared ones.
constexpr int LAST_NAMED_BUBBLE = 21;
constexpr int LOOPED_BUBBLES = 6;

}  // namespace

void CustomerWindow::OnEnable() {
    const int level = LevelManager::Instance()->currentLevel;
    // Levels count from 0 and days from 1, so level 0 reads "DAY 1" and takes the first bubble.
    levelTxt->text = "DAY " + std::to_string(level + 1);

    bubbleImage->sprite = GetSprite(level + 1);
    bubbleImage->SetNativeSize();
    // Starts from nothing, so the bubble grows afresh at each showing.
    bubbleImage->node->SetLocalScale(Vec3(0));
    Tween::Scale(bubbleImage->node, Vec3(BUBBLE_SCALE), BUBBLE_SECONDS);

    showAcceptButtons();
    // Listens only while shown. A change missed in between does no harm, since showAcceptButtons
    // asks for the current state at each showing.
    Sdk::RewardedReadyChanged().Add(this, &CustomerWindow::AdsStateChanged);
    showNextUnlock(level);
    Tween::DelayedCall(node, SHORTCUT_DELAY, [this] { ShowUI(true); });
}

void CustomerWindow::OnDisable() {
    Sdk::RewardedReadyChanged().Remove(this);
    // Hides the shortcuts now, so that the next showing starts without them until its delay has
    // run.
    ShowUI(false);
}

void CustomerWindow::Start() {
    AutoDecorateUpgradeWindows();
    // Stays subscribed until the window is destroyed, so the marks follow the balance even while
    // the window is hidden.
    DailyRewardSave::OnCoinChangeEvent.Add(this, &CustomerWindow::SetSkinAndDecorateTip);
}

void CustomerWindow::OnDestroy() { DailyRewardSave::OnCoinChangeEvent.Remove(this); }

bool CustomerWindow::HasShowAlbum() { return Prefs::GetInt(HAS_SHOW_ALBUM_KEY) > 0; }

void CustomerWindow::SetHasShowAlbum(bool value) { Prefs::SetInt(HAS_SHOW_ALBUM_KEY, value ? 1 : 0); }

void CustomerWindow::ShowUI(bool enable) {
    btn_album->SetActive(enable);
    album_tip->SetActive(!HasShowAlbum());
    SetDecorateBtnTip(enable);
    SetSkinShopBtnTip(enable);
}

void CustomerWindow::SetDecorateBtnTip(bool enble) {
    decorate_tip->SetActive(enble && DecorateUpgradeControl::HaveEnoughCoinToUpgrade());
    btn_decorate->SetActive(enble);
}

void CustomerWindow::SetSkinShopBtnTip(bool enble) {
    shop_tip->SetActive(enble && SkinShopWindow::HaveEnoughCoinToUpgrade());
    btn_shop->SetActive(enble);
}

// Updates the marks alone. Unlike the two methods above it leaves the buttons as they are, so a
// coin change cannot bring up shortcuts that are still hidden.
void CustomerWindow::SetSkinAndDecorateTip() {
    decorate_tip->SetActive(DecorateUpgradeControl::HaveEnoughCoinToUpgrade());
    shop_tip->SetActive(SkinShopWindow::HaveEnoughCoinToUpgrade());
}

// Chooses at most one screen. The decoration upgrade comes first; the skin shop gets its turn only
// when the upgrade's conditions fail and the shop has not opened by itself before.
void CustomerWindow::AutoDecorateUpgradeWindows() {
    std::function<void()> open;
    if (DecorateUpgradeSave::LevelEndState && DecorateUpgradeControl::HaveEnoughCoinToUpgrade() &&
        DecorateUpgradeControl::HaveAutoCreateUpgradeUI()) {
        Log::Error("{}", 0);
        open = [this] { LoadDecorateUpgradeWindows(); };
    } else if (DecorateUpgradeSave::LevelEndState && SkinShopWindow::HaveEnoughCoinToUpgrade() &&
               Prefs::GetInt(SKIN_POP_AUTO_KEY) == 0) {
        Log::Error("{}", Prefs::GetInt(SKIN_POP_AUTO_KEY));
        open = [this] { LoadSkinShopWindwos(); };
    } else {
        return;
    }
    // Opens at once when the daily window is not going to come first. Otherwise the choice is kept
    // in `open` and run when the daily window closes.
    if (DailyRewardControl::PopUpOnce || !DailyRewardSave::PopUpDailyBonus()) {
        open();
    } else if (const Ref<DailyRewardControl> daily = node->GetInChildren<DailyRewardControl>(Search::All)) {
        daily->DailyRewardCloseEvent.Add(this, std::move(open));
    }
}

void CustomerWindow::OnAlbum() {
    // Made at the first opening and kept, so later taps only show it again.
    if (!album) album = PhotoAlbumWindow::Show(node);
    album->SetActive(true);
    Haptics::Play(Haptic::Selection);
    SendEventManager::Instance().GalleryOpened();
    // Stored in the prefs, so ShowUI keeps the mark off from now on, in later launches too.
    SetHasShowAlbum(true);
    album_tip->SetActive(false);
}

void CustomerWindow::OnDailyReward() {
    const Ref<DailyRewardWindows> window =
        UIManager::Instance()->LoadWindow<DailyRewardWindows>(DailyRewardControl::WINDOW_KEY);
    if (window) {
        UICanvasWindow::Instance()->HoldPopup(window);
        window->Init();
    }
    Haptics::Play(Haptic::Selection);
}

void CustomerWindow::openSkinShop() {
    const Ref<SkinShopWindow> shop =
        UIManager::Instance()->LoadWindow<SkinShopWindow>(SkinShopWindow::WINDOW_KEY);
    if (!shop) return;
    UICanvasWindow::Instance()->HoldPopup(shop);
    shop->m_uiPanel = Ref<CustomerWindow>(this);
}

void CustomerWindow::OnSkinShop() {
    openSkinShop();
    Haptics::Play(Haptic::Selection);
    SendEventManager::Instance().OpenSkinShop();
}

// The automatic way in. Setting the flag ends it for good, while a tap through OnSkinShop leaves
// the flag alone.
void CustomerWindow::LoadSkinShopWindwos() {
    openSkinShop();
    Prefs::SetInt(SKIN_POP_AUTO_KEY, 1);
}

void CustomerWindow::OnDecorate() {
    LoadDecorateUpgradeWindows();
    Haptics::Play(Haptic::Selection);
}

void CustomerWindow::LoadDecorateUpgradeWindows() {
    Hide();
    if (const Ref<SplashWhite> flash = SplashWhite::Creat()) flash->ShowSplashWhite();
    const Ref<DecorateUpgradeWindows> upgrades =
        UIManager::Instance()->LoadWindow<DecorateUpgradeWindows>(DecorateUpgradeControl::WINDOW_KEY);
    if (upgrades) UICanvasWindow::Instance()->HoldPopup(upgrades);
}

// Switches all three buttons off first, so that nothing is left over from an earlier showing, then
// turns on either the VIP pair or the plain accept.
void CustomerWindow::showAcceptButtons() {
    vipAcceptButton->node->SetActive(false);
    normalAcceptButton->node->SetActive(false);
    skipVipButton->node->SetActive(false);
    const bool vip = LevelManager::Instance()->IsVipLevel() && !vipSkippedHere;
    vipEffect->SetActive(vip);
    if (vip) {
        vipAcceptButton->node->SetActive(true);
        // The ad button can be pressed only while an ad is ready; AdsStateChanged keeps this up to
        // date.
        vipAcceptButton->SetInteractable(Sdk::Get().IsRewardedReady());
        skipVipButton->node->SetActive(true);
    } else {
        normalAcceptButton->node->SetActive(true);
    }
}

void CustomerWindow::showNextUnlock(int level) {
    NextUnlock::Show(level, unlockProgressBar, oneUnlockImage, oneUnlockIconContainer, twoUnlockIconContainer,
                     *unlockConfig);
}

void CustomerWindow::OnAccept() {
    if (acceptButtonEvent) acceptButtonEvent();
    Haptics::Play(Haptic::Selection);
}

void CustomerWindow::OnVipClick() {
    Haptics::Play(Haptic::Selection);
    // The window may be gone when the ad ends, so the callback holds a reference and tests it.
    // IsSkipVip belongs to the class and is cleared either way.
    Sdk::Get().ShowRewarded("VIP", [self = Ref<CustomerWindow>(this)](bool) {
        if (self && self->acceptButtonEvent) self->acceptButtonEvent();
        IsSkipVip = false;
    });
}

void CustomerWindow::OnSkipVipClick() {
    Haptics::Play(Haptic::Selection);
    // On the manager, which outlives this window: the line must move up even if the window goes meanwhile.
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    // The name is that of the customer who joins the end of the line, not of the VIP who leaves.
    customers->SkipCustomer(customers->GetUniqueCustomerName());
    vipAcceptButton->node->SetActive(false);
    skipVipButton->node->SetActive(false);
    vipEffect->SetActive(false);
    bubbleImage->node->SetActive(false);
    // Set before the delay, so that a window hidden and shown again meanwhile offers the plain
    // accept, not the VIP.
    vipSkippedHere = true;
    // The bubble and the accept button stay away for 1.8 seconds while the line moves up, so the
    // player cannot accept before the next customer has come.
    Tween::DelayedCall(node, SKIP_SECONDS, [this] {
        normalAcceptButton->node->SetActive(true);
        bubbleImage->node->SetActive(true);
    });
    IsSkipVip = true;
}

Asset<Sprite> CustomerWindow::GetSprite(int levelId) {
    if (levelId <= LAST_NAMED_BUBBLE)
        return GameUtil::LoadObjectByKey<Sprite>("chat_bubble_" + std::to_string(levelId));
    // Day 22 gives 0, day 27 gives 5 and day 28 starts again at 0.
    const long long loop = (static_cast<long long>(levelId) - (LAST_NAMED_BUBBLE + 1)) % LOOPED_BUBBLES;
    return GameUtil::LoadObjectByKey<Sprite>("Looop_general_" + std::to_string(loop));
}

Asset<Sprite> CustomerWindow::getUnlockSprite(const UnlockDescrBase* descr) const {
    return descr ? unlockConfig->GetSpriteBy(*descr) : nullptr;
}

// Changes only whether the button can be pressed, not whether it is seen, so it does no harm on an
// ordinary day.
void CustomerWindow::AdsStateChanged(bool isReady) { vipAcceptButton->SetInteractable(isReady); }

}  // namespace bauble
