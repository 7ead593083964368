#include "progression/customers/customer_window.h"

#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/unlocks/next_unlock.h"
#include "shell/utilities/game_util.h"

namespace bauble {
namespace {

constexpr int LAST_NAMED_BUBBLE = 21;
constexpr int LOOPED_BUBBLES = 6;

}  // namespace

void CustomerWindow::OnEnable() {
    const int level = LevelManager::Instance()->currentLevel;
    levelTxt->text = "DAY " + std::to_string(level + 1);

    bubbleImage->sprite = GetSprite(level + 1);
    bubbleImage->SetNativeSize();
    bubbleImage->node->SetLocalScale(Vec3(0));
    Tween::Scale(bubbleImage->node, Vec3(BUBBLE_SCALE), BUBBLE_SECONDS);

    showAcceptButtons();
    Sdk::RewardedReadyChanged().Add(this, &CustomerWindow::AdsStateChanged);
    showNextUnlock(level);
}

void CustomerWindow::OnDisable() { Sdk::RewardedReadyChanged().Remove(this); }

void CustomerWindow::showAcceptButtons() {
    vipAcceptButton->node->SetActive(false);
    normalAcceptButton->node->SetActive(false);
    skipVipButton->node->SetActive(false);
    const bool vip = LevelManager::Instance()->IsVipLevel() && !vipSkippedHere;
    vipEffect->SetActive(vip);
    if (vip) {
        vipAcceptButton->node->SetActive(true);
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
    Sdk::Get().ShowRewarded("VIP", [self = Ref<CustomerWindow>(this)](bool) {
        if (self && self->acceptButtonEvent) self->acceptButtonEvent();
        IsSkipVip = false;
    });
}

void CustomerWindow::OnSkipVipClick() {
    Haptics::Play(Haptic::Selection);
    // On the manager, which outlives this window: the line must move up even if the window goes meanwhile.
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    customers->SkipCustomer(customers->GetUniqueCustomerName());
    vipAcceptButton->node->SetActive(false);
    skipVipButton->node->SetActive(false);
    vipEffect->SetActive(false);
    bubbleImage->node->SetActive(false);
    vipSkippedHere = true;
    Tween::DelayedCall(node, SKIP_SECONDS, [this] {
        normalAcceptButton->node->SetActive(true);
        bubbleImage->node->SetActive(true);
    });
    IsSkipVip = true;
}

Asset<Sprite> CustomerWindow::GetSprite(int levelId) {
    if (levelId <= LAST_NAMED_BUBBLE)
        return GameUtil::LoadObjectByKey<Sprite>("chat_bubble_" + std::to_string(levelId));
    const long long loop = (static_cast<long long>(levelId) - (LAST_NAMED_BUBBLE + 1)) % LOOPED_BUBBLES;
    return GameUtil::LoadObjectByKey<Sprite>("Looop_general_" + std::to_string(loop));
}

Asset<Sprite> CustomerWindow::getUnlockSprite(const UnlockDescrBase* descr) const {
    return descr ? unlockConfig->GetSpriteBy(*descr) : nullptr;
}

void CustomerWindow::AdsStateChanged(bool isReady) { vipAcceptButton->SetInteractable(isReady); }

}  // namespace bauble
