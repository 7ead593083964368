/*
 * Fills the window with one cell per day and carries a claim through: save it, fly the coins, pay,
 * then redraw. Free claims and ad claims share OnClaimEvent, so both add one entry for the next
 * unclaimed day. The number of saved claims decides the look of every cell, and the static
 * SignState event switches between the claim button and the ad with its countdown. The coins are
 * paid separately from the saving, when the first one lands.
 */
#include "progression/daily/daily_reward_windows.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/base/calendar.h"
#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "platform/tweens/tween.h"
#include "progression/coins/fly_coin.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/daily/daily_reward_item.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_util.h"

namespace bauble {
namespace {

constexpr const char* CLAIMED_BACKGROUND = "UI/DailyBonus/daily_items_bg_03";
constexpr const char* NEXT_BACKGROUND =
    "Assets/DailyReward_ShellArt/Resources_moved/UI/DailyBonus/daily_items_bg_01.png";
constexpr const char* LATER_BACKGROUND =
    "Assets/DailyReward_ShellArt/Resources_moved/UI/DailyBonus/daily_items_bg_02.png";
constexpr const char* COIN_SOUND = "pelk_Coin_Counter_new";
constexpr float DEBUG_CLAIM_SECONDS = 1.5f;

bool FreeClaimAvailable(const DailyRewardSave& save) {
    const auto& signs = save.m_DailyRewardSaveStruct.SignInFos;
    if (std::ssize(signs) >= DailyRewardConfig::DAY_COUNT) return false;
    // The empty test comes first because back() needs an entry. Only the latest claim counts, so
    // several claims on one day through ads still leave one free claim for the next day.
    return signs.empty() || !GameUtil::IsSameday(signs.back().DateTime, Calendar::Now());
}

}  // namespace

void DailyRewardWindows::Init() {
    m_CloseBtn->onClick.Add(this, &DailyRewardWindows::OnExitWindowsEvent);
    m_Claim->onClick.Add(this, &DailyRewardWindows::OnClaimEvent);
    m_RVBtn->onClick.Add(this, &DailyRewardWindows::OnRvClickEvent);
    SignState.Add(this, &DailyRewardWindows::ShowSignState);
    Sdk::RewardedReadyChanged().Add(this, &DailyRewardWindows::OnRvStateChanged);

    const Ref<Node> cell = GameUtil::LoadObjectByKey<Node>(CELL_KEY);
    for (const DailyRewadData& row : m_dailyRewardConfig.DailyRewadDatas()) {
        if (!cell) break;
        // Integer division picks the row: days 1 to 5 go to row 0, day 6 to row 1 and day 25 to
        // row 4. A sixth row would make at() throw.
        const Ref<Node> copy = Instantiate(cell, Tran_ani.at((row.Day - 1) / ROW_LENGTH));
        const Ref<SignDay> day = copy->Add<SignDay>();
        day->Day = row.Day;
        day->CoinNum = row.CoinNum;
        const Ref<DailyRewardItem> item = copy->Get<DailyRewardItem>();
        item->Tran_content_coin->SetActive(true);
        item->Tran_Content_skin->SetActive(false);
        item->Image_icon->sprite = GetCoinSprite(row.CoinNum);
        item->Text_num->text = std::to_string(row.CoinNum);
        // Added in day order, so that day N is at index N - 1; OnClaimEvent relies on this.
        RewardItems.push_back(copy);
    }
    RefreshUi();
    // Sets the button as the ad stands now; OnRvStateChanged handles later changes.
    m_RVBtn->SetInteractable(Sdk::Get().IsRewardedReady());
    // The template's own state would be a guess: the window opens as the day stands.
    ShowSignState(FreeClaimAvailable(DailyRewardSave::GetInstance()));
}

Asset<Sprite> DailyRewardWindows::GetCoinSprite(int coins) {
    const auto& table = DailyRewardConfig::Table();
    const auto [least, most] = std::ranges::minmax(table, {}, &DailyRewadData::CoinNum);
    // The limits come from the sum of the smallest and largest reward, not from their difference.
    // With 300 and 1200 they are 500 and 1000, so 400 gets the first sprite, 500 to 800 the
    // second, and 1000 and 1200 the third.
    const int third = (least.CoinNum + most.CoinNum) / 3;
    const int twoThirds = 2 * (least.CoinNum + most.CoinNum) / 3;
    const char* key = coins < third       ? "UI/DailyBonus/coin_01"
                      : coins < twoThirds ? "UI/DailyBonus/coin_02"
                                          : "UI/DailyBonus/coin_03";
    return GameUtil::LoadObjectByKey<Sprite>(key);
}

void DailyRewardWindows::RefreshUi() {
    const int signed_ = DailyRewardSave::GetInstance().SignedCount();
    for (Ref<Node> cell : RewardItems) {
        const Ref<DailyRewardItem> item = cell->Get<DailyRewardItem>();
        const Ref<SignDay> day = cell->Get<SignDay>();
        // With six claims saved, days 1 to 6 are claimed, day 7 is next and the rest are later.
        // Once all 25 are claimed no cell is next, so none pulses.
        const bool claimed = day->Day <= signed_;
        const bool next = day->Day == signed_ + 1;
        item->Tran_starbg->SetActive(next);
        if (claimed) item->Tran_star->SetActive(false);
        item->Tran_mask->SetActive(claimed);
        item->Tran_ok->SetActive(claimed);
        item->Image_itembg->sprite = GameUtil::LoadObjectByKey<Sprite>(claimed ? CLAIMED_BACKGROUND
                                                                       : next  ? NEXT_BACKGROUND
                                                                               : LATER_BACKGROUND);
        item->Text_num->text =
            fmt::format(fmt::runtime(claimed ? "<color=#ffffff>{0}</color>" : "<color=#593785>{0}</color>"),
                        day->CoinNum);
        item->Text_num->shadowColor = claimed ? Color{0.35f, 0.22f, 0.52f, 0.8f} : CLEAR;
        if (next) {
            item->PlayAnim();
            // Cells claimed earlier stay subscribed; a later claim only scales them to the size
            // they already have.
            OnClaim.Add(item.Get(), &DailyRewardItem::ListenClaimEvent);
        }
    }
}

void DailyRewardWindows::ShowSignState(bool pShow) {
    // The parents are switched, so whatever sits beside each button under them appears and goes
    // with it.
    m_Claim->node->Parent()->SetActive(pShow);
    m_RVBtn->node->Parent()->SetActive(!pShow);
    m_Time->node->SetActive(!pShow);
    if (pShow) AutoPopUp = true;
}

void DailyRewardWindows::Update() {
    // The timer flag is shared with DailyRewardControl, which clears it when the day changes; from
    // then on the text is left alone and the claim button is no longer hidden.
    if (!DailyRewardSave::ShowSignTimer) return;
    m_Claim->node->Parent()->SetActive(false);
    m_Time->text = GameUtil::toTimer(DailyRewardSave::Tommorow - Calendar::Now());
}

void DailyRewardWindows::OnClaimEvent() {
    Haptics::Play(Haptic::Selection);
    DailyRewardSave& save = DailyRewardSave::GetInstance();
    const SignInFo info(Calendar::Now(), true);
    const int index = save.SignedCount() + 1;
    // Past the last day there is no row, so nothing is saved or paid, though the events and the
    // redraw below still run.
    if (DailyRewardConfig::Find(index)) {
        const Ref<Node> cell = RewardItems.at(index - 1);
        if (const Ref<Animator> animator = cell->Get<Animator>()) animator->SetEnabled(true);
        // Saved before FreshSignState and RefreshUi, which both work from the saved count.
        save.AddSignData(&info);
        StartRoutine(coinRoutine(index, cell->Get<DailyRewardItem>()->Image_icon->node));
    }
    // Must come before RefreshUi, which subscribes the next cell and starts its pulse. Raised
    // afterwards, it would stop that new pulse at once.
    OnClaim.Raise(true);
    DailyRewardControl::FreshSignState();
    RefreshUi();
}

void DailyRewardWindows::OnRvClickEvent() {
    Haptics::Play(Haptic::Selection);
    // The window may be gone when the ad ends, so the callback tests its reference, and claims
    // only if the reward was earned.
    Sdk::Get().ShowRewarded(AD_PLACEMENT, [self = Ref<DailyRewardWindows>(this)](bool rewarded) {
        if (rewarded && self) self->OnClaimEvent();
    });
}

Routine DailyRewardWindows::coinRoutine(int day, Ref<Node> from) {
    m_Mask->node->SetActive(true);
    const Vec3 target = m_CoinIcon->node->Position();
    if (const Ref<Node> original = GameUtil::LoadObjectByKey<Node>(FlyCoin::TEMPLATE_KEY)) {
        const Ref<FlyCoin> effect = Instantiate(original, from)->Get<FlyCoin>();
        effect->node->SetLocalScale(Vec3(FLYING_COIN_SCALE));
        StartRoutine(effect->FlyCoinMethod(target));
        // Bound to no node: the claim is saved, so it is paid even if the window goes first, and if the
        // game closes first, at its next start.
        Tween::DelayedCall(effect->FirstFlytoTime, [day] { DailyRewardSave::GetInstance().PayClaims(day); });
    } else {
        // Without the effect there is no landing to wait for, so the claim is paid at once.
        DailyRewardSave::GetInstance().PayClaims(day);
    }
    co_await WaitSeconds(CLAIM_SECONDS);
    m_Mask->node->SetActive(false);
    CheckoutSignAll();
}

void DailyRewardWindows::CheckoutSignAll() {
    if (DailyRewardSave::GetInstance().SignedCount() < DailyRewardConfig::DAY_COUNT) return;
    // Runs about 2.3 seconds after the last claim: one second in coinRoutine and 1.3 here. Unlike
    // the payment it is bound to the window's node, since it has nothing to do once the window is
    // closed.
    Tween::DelayedCall(node, LAST_DAY_CLOSE_SECONDS, [this] {
        SoundManager::Instance->StopSFX(COIN_SOUND);
        Destroy();
    });
}

void DailyRewardWindows::OnExitWindowsEvent() {
    // Raised before Destroy, while the window still stands. The automatic close after the last day
    // does not raise it.
    DailyRewardUICloseEvent.Raise();
    Haptics::Play(Haptic::Selection);
    Destroy();
}

void DailyRewardWindows::OnDestroy() {
    // Both events outlive the window, so it has to leave them itself; the button events belong to
    // its own buttons.
    SignState.Remove(this);
    Sdk::RewardedReadyChanged().Remove(this);
}

void DailyRewardWindows::OnRvStateChanged(bool isReady) { m_RVBtn->SetInteractable(isReady); }

void DailyRewardWindows::OnGrayTimeEvent() { Haptics::Play(Haptic::Selection); }

void DailyRewardWindows::InitDebug() {
    Tran_debug->SetActive(true);
    m_Debug->onClick.Add(this, [this] { StartRoutine(debugClaims()); });
}

Routine DailyRewardWindows::debugClaims() {
    while (DailyRewardSave::GetInstance().SignedCount() <= DailyRewardConfig::DAY_COUNT) {
        OnClaimEvent();
        co_await WaitSeconds(DEBUG_CLAIM_SECONDS);
    }
}

}  // namespace bauble
