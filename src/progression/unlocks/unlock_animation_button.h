#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace bauble {

// A choice that shows a moving picture once it is unlocked, and a lock with the day it opens until then. It
// may carry an ad badge and a new mark.
class UnlockAnimationButton : public Component {
public:
    Ref<Node> animationGO;
    Ref<Node> lockGO;
    OptionalRef<Node> adsGO;
    Ref<Text> unlockInfo;
    Ref<Node> newFlagGO;
    Ref<Button> actionButton;
    bool isAds = false;

    COPIED_FIELDS(Component, animationGO, lockGO, adsGO, unlockInfo, newFlagGO, actionButton, isAds)

    // Switches the button off.
    void Lock(const std::string& msg);
    void Unlock();
    bool IsLocked() const { return isLocked; }

    // The badge shows only on an unlocked button.
    bool IsAds() const { return isAds; }
    void SetIsAds(bool value);
    void SetIsNew(bool value) { newFlagGO->SetActive(value); }

private:
    bool isLocked = false;
};

}  // namespace bauble
