/*
 * Switches a choice between its locked and unlocked looks through one shared setter, so that the
 * button, the lock and both pictures change together.
 */
#include "progression/unlocks/unlock_button.h"

#include "platform/base/log.h"

namespace bauble {
namespace {

// Unseen, but still there to be touched.
constexpr Color FAINTEST = WHITE.WithAlpha(1.f / 255);

}  // namespace

void UnlockButton::Lock(const std::string& message) {
    unlockTitle->text = message;
    setLocked(true);
}

// The title keeps its last message.
void UnlockButton::Unlock() { setLocked(false); }

void UnlockButton::setLocked(bool locked) {
    button->SetInteractable(!locked);
    unlockGO->SetActive(locked);
    m_Ani->SetActive(!locked);
    m_Image->color = locked ? WHITE : FAINTEST;
    Log::Error("{}", button->node->name);
}

}  // namespace bauble
