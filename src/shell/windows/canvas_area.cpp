/*
 * Sets the canvas scaler on its own node at the start and again on each update, from the screen's
 * proportions.
 */
#include "shell/windows/canvas_area.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace bauble {

bool CanvasArea::IsPhone() {
    constexpr float PHONE_ASPECT = 1.65f;
    // 1080 by 1920 gives 1.78, a phone; 768 by 1024 gives 1.33, which is not.
    return Screen::Size().y / Screen::Size().x > PHONE_ASPECT;
}

void CanvasArea::Start() { matchScreen(); }

void CanvasArea::matchScreen() { node->Get<CanvasScaler>()->matchWidthOrHeight = IsPhone() ? 0 : 1; }

}  // namespace bauble
