/*
 * Scales the turn by the frame's time, so the speed stays the same at any frame rate.
 */
#include "shell/effects/auto_rotate.h"

#include "platform/base/time.h"

namespace bauble {

void AutoRotate::Update() {
    const float angle = speed * Time::Delta();
    if (m_Rotate_X) node->Rotate({angle, 0, 0});
    if (m_Rotate_Y) node->Rotate({0, angle, 0});
    if (m_Rotate_Z) node->Rotate({0, 0, angle});
}

}  // namespace bauble
