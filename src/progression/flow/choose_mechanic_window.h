#pragma once

#include <functional>

#include "progression/unlocks/mechanic_type.h"
#include "progression/unlocks/unlock_animation_button.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The choice of the day's jewel: a nut, a spoon or a glass bottle. The bottle costs a rewarded ad, except on
// a VIP day whose VIP was accepted.
class ChooseMechanicWindow : public UIWindow {
public:
    Ref<UnlockAnimationButton> unlockNutButton;
    Ref<UnlockAnimationButton> unlockSpoonButton;
    Ref<UnlockAnimationButton> unlockBottleButton;

    COPIED_FIELDS(UIWindow, unlockNutButton, unlockSpoonButton, unlockBottleButton)

    // Set by the game flow.
    std::function<void(MechanicType)> mechanicButtonAction;

    void AdsStateChanged(bool isReady);
    void OnNutButtonAction();
    void OnSpoonButtonAction();
    void OnBottleButtonAction();
    void OnAdsButtonAction();

    // Whether the bottle costs an ad today.
    bool BottleNeedsAd() const { return unlockBottleButton->IsAds(); }

protected:
    void Start() override { init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void init();
    void choose(MechanicType type);

    // The button on the bottle's lock button, found at start.
    Ref<Button> bottleButton;
};

}  // namespace bauble
