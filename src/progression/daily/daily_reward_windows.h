#pragma once

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/daily/daily_reward_config.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The daily reward: 25 days in five rows, a free claim a calendar day, the next day at once for an ad, and
// the time left until midnight.
class DailyRewardWindows : public UIWindow {
public:
    using SignInFo = bauble::SignInFo;

    static constexpr const char* CELL_KEY = "DailyItem";
    static constexpr const char* AD_PLACEMENT = "NextDailyReward";
    static constexpr int ROW_LENGTH = 5;
    // From the claim until the mask lifts; after the last day the window closes a little later.
    static constexpr float CLAIM_SECONDS = 1;
    static constexpr float LAST_DAY_CLOSE_SECONDS = 1.3f;
    // The coins are drawn for the counter; in a small cell they start smaller.
    static constexpr float FLYING_COIN_SCALE = 0.6f;

    Ref<Button> m_CloseBtn;
    Ref<Button> m_Claim;
    Ref<Button> m_GrayTime;
    Ref<Button> m_Debug;
    Ref<Button> m_RVBtn;
    Ref<Text> m_Time;
    Ref<Image> m_Mask;
    Ref<Image> m_CoinIcon;
    std::array<Ref<Node>, 5> Tran_ani;
    Ref<Node> Tran_debug;

    COPIED_FIELDS(UIWindow, m_CloseBtn, m_Claim, m_GrayTime, m_Debug, m_RVBtn, m_Time, m_Mask, m_CoinIcon,
                  Tran_ani, Tran_debug)

    // True shows the claim, false the ad and the countdown.
    static inline Event<bool> SignState;

    std::vector<Ref<Node>> RewardItems;
    Event<bool> OnClaim;
    // Raised by the close button.
    Event<> DailyRewardUICloseEvent;
    // The counter screen; the window needs nothing of it.
    OptionalRef<UIWindow> m_uipanel;
    bool HideTime = false;
    bool AutoPopUp = false;

    // Fills the cells and shows the claim or the countdown, as the day stands.
    void Init();
    void OnClaimEvent();
    void OnRvClickEvent();
    void OnExitWindowsEvent();
    void OnGrayTimeEvent();
    void InitDebug();

    static Asset<Sprite> GetCoinSprite(int coins);

protected:
    void OnDestroy() override;

private:
    void Update() override;
    void RefreshUi();
    void ShowSignState(bool pShow);
    void OnRvStateChanged(bool isReady);
    Routine coinRoutine(int day, Ref<Node> from);
    Routine debugClaims();
    void CheckoutSignAll();

    DailyRewardConfig m_dailyRewardConfig;
};

}  // namespace bauble
