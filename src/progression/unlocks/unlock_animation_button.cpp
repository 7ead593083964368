/*
 * Switches the button's parts together between locked and unlocked.
 */
#include "progression/unlocks/unlock_animation_button.h"

namespace bauble {

void UnlockAnimationButton::Lock(const std::string& msg) {
    unlockInfo->text = msg;
    lockGO->SetActive(true);
    animationGO->SetActive(false);
    actionButton->SetInteractable(false);
    isLocked = true;
    if (adsGO) adsGO->SetActive(false);
}

void UnlockAnimationButton::Unlock() {
    lockGO->SetActive(false);
    animationGO->SetActive(true);
    actionButton->SetInteractable(true);
    isLocked = false;
}

void UnlockAnimationButton::SetIsAds(bool value) {
    isAds = value;
    // While locked, only the flag is kept. Unlock does not show adsGO, so call this after it.
    if (adsGO) adsGO->SetActive(!isLocked && value);
}

}  // namespace bauble
