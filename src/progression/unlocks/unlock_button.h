#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bauble {

// A choice that shows a still picture under a lock until it is unlocked, and a moving one from then on.
class UnlockButton : public Component {
public:
    Ref<Node> unlockGO;
    Ref<Text> unlockTitle;
    Ref<Button> button;
    Ref<Node> m_Ani;
    Ref<Image> m_Image;

    COPIED_FIELDS(Component, unlockGO, unlockTitle, button, m_Ani, m_Image)

    void Lock(const std::string& message);
    void Unlock();

private:
    void setLocked(bool locked);
};

}  // namespace bauble
