/*
 * Fills in the three mechanic buttons from the unlock state and turns a press into a call of
 * mechanicButtonAction. init runs from Start: it locks or unlocks each button, picks the bottle's
 * click path and subscribes to the ad readiness event, which OnDestroy leaves again. The nut, the
 * spoon and a free bottle report through choose at once, while a bottle that costs an ad reports
 * only after the ad has been rewarded.
 */
#include "progression/flow/choose_mechanic_window.h"

#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "progression/customers/customer_window.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"

namespace bauble {

void ChooseMechanicWindow::init() {
    const GameState& state = GameManager::Instance()->GameState();
    const std::pair<MechanicType, Ref<UnlockAnimationButton>> buttons[] = {
        {MechanicType::Nut, unlockNutButton},
        {MechanicType::Spoon, unlockSpoonButton},
        {MechanicType::Bottle, unlockBottleButton}};
    for (const auto& [type, button] : buttons) {
        const Asset<UnlockMechanicDescr> descr = state.GetMechanicDescr(type);
        if (!descr) continue;
        if (descr->IsUnlocked) {
            button->Unlock();
        } else {
            // Level 3 is played as day 4, so an UnlockLevel of 3 reads "DAY 5", the day after it.
            // The value is widened before the addition, which therefore can't overflow an int.
            button->Lock("DAY " + std::to_string(static_cast<long long>(descr->UnlockLevel) + 2));
        }
        // A locked mechanic doesn't get the new mark, even if its record has IsNew set.
        button->SetIsNew(descr->IsNew && descr->IsUnlocked);
    }

    const bool free = LevelManager::Instance()->IsVipLevel() && !CustomerWindow::IsSkipVip;
    unlockBottleButton->SetIsAds(!free);
    bottleButton = unlockBottleButton->node->Get<Button>();
    // Earlier listeners go first, so that a press takes just the path chosen below.
    bottleButton->onClick.RemoveAll();
    if (free) {
        bottleButton->onClick.Add(this, &ChooseMechanicWindow::OnBottleButtonAction);
    } else {
        bottleButton->SetInteractable(Sdk::Get().IsRewardedReady() && !unlockBottleButton->IsLocked());
        bottleButton->onClick.Add(this, &ChooseMechanicWindow::OnAdsButtonAction);
    }
    // Comes after bottleButton is found, because the handler uses it.
    Sdk::RewardedReadyChanged().Add(this, &ChooseMechanicWindow::AdsStateChanged);
}

void ChooseMechanicWindow::OnEnable() { Sdk::Get().HideBanner(); }

void ChooseMechanicWindow::OnDisable() { Sdk::Get().ShowBanner(); }

void ChooseMechanicWindow::OnDestroy() { Sdk::RewardedReadyChanged().Remove(this); }

void ChooseMechanicWindow::AdsStateChanged(bool isReady) {
    // A free bottle needs no ad, and a locked one stays locked, whether or not an ad is ready.
    if (!unlockBottleButton->IsAds() || unlockBottleButton->IsLocked()) return;
    bottleButton->SetInteractable(isReady);
}

void ChooseMechanicWindow::OnNutButtonAction() { choose(MechanicType::Nut); }
void ChooseMechanicWindow::OnSpoonButtonAction() { choose(MechanicType::Spoon); }
void ChooseMechanicWindow::OnBottleButtonAction() { choose(MechanicType::Bottle); }

void ChooseMechanicWindow::OnAdsButtonAction() {
    Haptics::Play(Haptic::Selection);
    Sdk::Get().ShowRewarded("TryGlass", [self = Ref<ChooseMechanicWindow>(this)](bool rewarded) {
        // The ad may outlast the window, so the callback holds a Ref and tests it before use.
        // Without a reward nothing is chosen and the window goes on waiting.
        if (rewarded && self && self->mechanicButtonAction) self->mechanicButtonAction(MechanicType::Bottle);
    });
}

void ChooseMechanicWindow::choose(MechanicType type) {
    Haptics::Play(Haptic::Selection);
    if (mechanicButtonAction) mechanicButtonAction(type);
}

}  // namespace bauble
