#pragma once

#include <functional>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menus/progress_bar.h"
#include "progression/unlocks/unlock_config.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The counter before every day but the first: the day, what the customer asks for, her accept button (on a
// VIP day an accept that costs an ad, and a skip) and the progress towards the next unlock.
class CustomerWindow : public UIWindow {
public:
    static constexpr float BUBBLE_SCALE = 0.8f;
    static constexpr float BUBBLE_SECONDS = 0.3f;
    // Until the next customer stands at the counter after a skip.
    static constexpr float SKIP_SECONDS = 1.8f;

    Ref<Text> levelTxt;
    Ref<Image> bubbleImage;
    Ref<Node> vipEffect;
    Ref<Button> vipAcceptButton;
    Ref<Button> normalAcceptButton;
    Ref<Button> skipVipButton;
    Ref<ProgressBar> unlockProgressBar;
    Ref<Image> oneUnlockImage;
    Ref<Node> oneUnlockIconContainer;
    Ref<Node> twoUnlockIconContainer;
    std::vector<Ref<Image>> twoUnlockImages;
    Asset<UnlockConfig> unlockConfig;
    // The shortcuts to the meta screens, each with its hint mark; the daily one is its own
    // DailyRewardControl.
    Ref<Node> btn_album;
    Ref<Node> album_tip;
    Ref<Node> btn_decorate;
    Ref<Node> decorate_tip;
    Ref<Node> btn_shop;
    Ref<Node> shop_tip;
    OptionalRef<Text> coinCount;

    COPIED_FIELDS(UIWindow, levelTxt, bubbleImage, vipEffect, vipAcceptButton, normalAcceptButton,
                  skipVipButton, unlockProgressBar, oneUnlockImage, oneUnlockIconContainer,
                  twoUnlockIconContainer, twoUnlockImages, unlockConfig, btn_album, album_tip, btn_decorate,
                  decorate_tip, btn_shop, shop_tip, coinCount)

    static constexpr const char* SKIN_POP_AUTO_KEY = "SkinPopAuto";
    static constexpr const char* HAS_SHOW_ALBUM_KEY = "hasShowAlbum";
    // From showing until the shortcuts come.
    static constexpr float SHORTCUT_DELAY = 1;

    // The album, once opened, for its next opening.
    OptionalRef<Node> album;
    // The album has been opened, in any launch.
    static bool HasShowAlbum();
    static void SetHasShowAlbum(bool value);

    // Set by the game flow; run when the player accepts.
    std::function<void()> acceptButtonEvent;

    // The VIP of the current VIP day was sent away. Cleared only by a VIP accept, so it can outlast the day.
    static inline bool IsSkipVip = false;

    void OnAccept();
    void OnVipClick();
    void OnSkipVipClick();

    // What the customer of that day, counted from 1, asks for; empty when there is no such picture.
    static Asset<Sprite> GetSprite(int levelId);
    Asset<Sprite> getUnlockSprite(const UnlockDescrBase* descr) const;
    void AdsStateChanged(bool isReady);

    void OnAlbum();
    void OnDailyReward();
    void OnSkinShop();
    void OnDecorate();
    void LoadDecorateUpgradeWindows();
    void LoadSkinShopWindwos();
    // Shows or hides the shortcuts; the album's mark shows until the album has been opened once.
    void ShowUI(bool enable);
    void SetDecorateBtnTip(bool enble);
    void SetSkinShopBtnTip(bool enble);
    void SetSkinAndDecorateTip();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showAcceptButtons();
    void showNextUnlock(int level);
    // After a finished level, the upgrade screen when it is due and affordable, or else once ever the skin
    // shop; after the daily window when that is still to open by itself.
    void AutoDecorateUpgradeWindows();
    void openSkinShop();

    // The VIP of this window's day has been skipped: she is not offered again when the window comes back.
    bool vipSkippedHere = false;
};

}  // namespace bauble
