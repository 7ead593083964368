/*
 * Displays the coin balance and, if animation is on, counts to a new one. A balance change raises
 * the event that Awake subscribes to; UpdateAsset reads the balance, Refresh marks it as the
 * target, and the next Update starts the count.
 */
#include "progression/coins/coin_asset_bar.h"

#include "platform/tweens/tween.h"
#include "progression/coins/daily_reward_save.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

constexpr float COUNT_SECONDS = 0.5f;
constexpr const char* COUNTER_SOUND = "pelk_Coin_Counter_new";

}  // namespace

void CoinAssetBar::Awake() { DailyRewardSave::OnCoinChangeEvent.Add(this, &CoinAssetBar::UpdateAsset); }

void CoinAssetBar::Start() {
    m_realCount = m_targetCount = DailyRewardSave::CoinCount();
    show(m_realCount);
}

void CoinAssetBar::OnDestroy() { stopSound(); }

void CoinAssetBar::UpdateAsset() {
    m_realCount = DailyRewardSave::CoinCount();
    Refresh();
}

void CoinAssetBar::Refresh() {
    m_targetCount = m_realCount;
    if (m_changeAnim) {
        m_triggerUpdate = true;
    } else {
        show(m_targetCount);
    }
}

void CoinAssetBar::Update() {
    // Several changes before one Update give a single count, to the latest target.
    if (!std::exchange(m_triggerUpdate, false)) return;
    // The old count's completion stops its sound, so it has to run before the new sound starts;
    // later it would silence that one.
    Tween::CancelAll(m_content->node, Tween::Completion::Run);
    if (m_curCount < m_targetCount) {
        SoundManager::Instance->PlaySFX(COUNTER_SOUND, true);
        isSounding = true;
    }
    // Doubles, since a float cannot hold every balance.
    const double from = m_curCount, to = m_targetCount;
    const Ref self(this);
    // Halfway from 100 to 200 the bar shows 150.
    Tween::Value(m_content->node, 0, 1, COUNT_SECONDS, [=](float t) {
        self->show(static_cast<int>(from + (to - from) * t));
    }).OnComplete([self] { self->stopSound(); });
}

void CoinAssetBar::show(int count) {
    m_curCount = count;
    m_content->text = std::to_string(count);
}

void CoinAssetBar::stopSound() {
    if (std::exchange(isSounding, false) && SoundManager::Instance)
        SoundManager::Instance->StopSFX(COUNTER_SOUND);
}

}  // namespace bauble
