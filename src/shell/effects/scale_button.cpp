/*
 * Swaps an image's sprite and colour together.
 */
#include "shell/effects/scale_button.h"

namespace bauble {

void ScaleButton::SetIsSelected(bool value) {
    image->sprite = value ? selectedSprite : unselectedSprite;
    image->color = value ? selectedColor : unselectedColor;
    // Last, since the size comes from the sprite just set.
    image->SetNativeSize();
}

}  // namespace bauble
