#pragma once

#include "platform/ui/image.h"

namespace bauble {

// A button that looks selected or not by its picture and colour.
class ScaleButton : public Component {
public:
    Ref<Image> image;
    Asset<Sprite> selectedSprite;
    Color selectedColor = WHITE;
    Asset<Sprite> unselectedSprite;
    Color unselectedColor = WHITE;

    COPIED_FIELDS(Component, image, selectedSprite, selectedColor, unselectedSprite, unselectedColor)

    // The picture then takes its sprite's own size.
    void SetIsSelected(bool value);
};

}  // namespace bauble
