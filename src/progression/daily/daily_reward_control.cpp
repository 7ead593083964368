/*
 * Works out from the saved claims whether a day can be claimed, and spreads the answer through
 * static events and fields that the button and the daily window share. Start subscribes first and
 * then lets InitData raise the events, so the button hears its own. A claim in the window comes
 * back through FreshSignState, and Update watches for the day to change while the countdown runs.
 */
#include "progression/daily/daily_reward_control.h"

#include "platform/base/calendar.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/daily/daily_reward_config.h"
#include "progression/daily/daily_reward_windows.h"
#include "shell/utilities/game_util.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

// Dropping the time before adding the day gives the coming midnight: at 23:59 it is one minute
// away, not a day and a minute.
DateTime NextMidnight(DateTime now) { return now.Date().AddDays(1); }

// A free claim is available again.
void OfferClaim() {
    // Clearing this also ends the check in Update, which would otherwise raise both events again
    // on each frame.
    DailyRewardSave::ShowSignTimer = false;
    DailyRewardSave::SignTipState.Raise(true);
    DailyRewardWindows::SignState.Raise(true);
}

}  // namespace

void DailyRewardControl::Start() {
    DailyRewardSave::GetInstance();
    DailyRewardSave::SignAllDay.Add(this, &DailyRewardControl::ShowSignButton);
    DailyRewardSave::SignTipState.Add(this, &DailyRewardControl::ShowUpdateTip);
    // The window has already had its turn in this process, so PopUpSign is not subscribed and
    // InitData brings only the button up to date.
    if (PopUpOnce) {
        InitData();
    } else if (DailyRewardSave::PopUpDailyBonus()) {
        PopUpOnce = true;
        DailyRewardSave::SignState.Add(this, &DailyRewardControl::PopUpSign);
        InitData();
    } else {
        node->SetActive(false);
    }
}

void DailyRewardControl::OnDestroy() {
    // These events are static and outlive the button, so its handlers have to come off here. The
    // last one is removed even if Start did not add it.
    DailyRewardSave::SignAllDay.Remove(this);
    DailyRewardSave::SignTipState.Remove(this);
    DailyRewardSave::SignState.Remove(this);
}

void DailyRewardControl::InitData() {
    const DailyRewardSave& save = DailyRewardSave::GetInstance();
    const int signed_ = save.SignedCount();
    const DateTime now = Calendar::Now();
    if (signed_ == 0) {
        DailyRewardSave::ShowSignTimer = false;
        DailyRewardSave::SignTipState.Raise(true);
        // Raised before the window's own, so that a window that this opens hears the next.
        DailyRewardSave::SignState.Raise(true);
        DailyRewardWindows::SignState.Raise(true);
        DailyRewardSave::Today = now;
        DailyRewardSave::Tommorow = NextMidnight(now);
    } else if (signed_ >= DailyRewardConfig::DAY_COUNT) {
        Log::Error("全部签到完成");
        // Reaches ShowSignButton, which hides the button.
        DailyRewardSave::SignAllDay.Raise(true);
    } else {
        DailyRewardSave::Today = now;
        DailyRewardSave::LastSignTime = save.m_DailyRewardSaveStruct.SignInFos.back().DateTime;
        if (!GameUtil::IsSameday(DailyRewardSave::LastSignTime, now)) {
            DailyRewardSave::ShowSignTimer = false;
            DailyRewardSave::SignTipState.Raise(true);
            DailyRewardSave::SignState.Raise(true);
            DailyRewardWindows::SignState.Raise(true);
        } else {
            // Today is already claimed: DailyRewardSave::SignState is not raised, so the window
            // does not open by itself, and the countdown to midnight starts.
            canUpdate = true;
            DailyRewardSave::ShowSignTimer = true;
            DailyRewardWindows::SignState.Raise(false);
            DailyRewardSave::Tommorow = NextMidnight(now);
        }
    }
}

void DailyRewardControl::FreshSignState() {
    const DailyRewardSave& save = DailyRewardSave::GetInstance();
    if (save.SignedCount() >= DailyRewardConfig::DAY_COUNT) DailyRewardSave::SignAllDay.Raise(true);
    // Read once, so that the dates stored here and the comparison below agree even if midnight
    // passes in between.
    const DateTime now = Calendar::Now();
    DailyRewardSave::Today = now;
    DailyRewardSave::Tommorow = NextMidnight(now);
    // With no claims there is no last entry to read, and back() on an empty list is undefined.
    if (save.SignedCount() == 0) return;
    DailyRewardSave::LastSignTime = save.m_DailyRewardSaveStruct.SignInFos.back().DateTime;
    if (GameUtil::IsSameday(DailyRewardSave::LastSignTime, now)) {
        DailyRewardSave::ShowSignTimer = true;
        DailyRewardWindows::SignState.Raise(false);
        DailyRewardSave::SignTipState.Raise(false);
    } else {
        OfferClaim();
    }
}

void DailyRewardControl::Update() {
    // LastSignTime means something only while the timer is on: the timer is switched on just after
    // that field is set from the last claim.
    if (DailyRewardSave::ShowSignTimer &&
        !GameUtil::IsSameday(DailyRewardSave::LastSignTime, Calendar::Now())) {
        OfferClaim();
    }
}

void DailyRewardControl::PopUpSign(bool pShow) {
    if (!pShow) return;
    const Ref<DailyRewardWindows> window = UIManager::Instance()->LoadWindow<DailyRewardWindows>(WINDOW_KEY);
    if (!window) return;
    UICanvasWindow::Instance()->HoldPopup(window);
    // Init subscribes the window to DailyRewardWindows::SignState, which InitData raises right
    // after this handler returns.
    window->Init();
    window->DailyRewardUICloseEvent.Add(this, [this] { DailyRewardCloseEvent.Raise(); });
}

void DailyRewardControl::ShowSignButton(bool allSigned) { node->SetActive(!allSigned); }

void DailyRewardControl::ShowUpdateTip(bool show) { m_UpdateTip->SetActive(show); }

}  // namespace bauble
