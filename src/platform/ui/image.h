#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace bauble {

struct UiBrush;

// A sprite multiplied by the colour; without a sprite, a plain rectangle of the colour.
class Image : public Graphic {
public:
    // Sliced keeps the sprite's border unstretched. Filled shows `fillAmount` of the picture.
    enum class Type { Simple, Sliced, Filled };
    // From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    OptionalAsset<Sprite> sprite;
    Type type = Type::Simple;
    // Shrinks the picture to the sprite's proportions, about the middle of the rectangle.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    float fillAmount = 1;

    // Gives the rectangle the sprite's size.
    void SetNativeSize();

    void FillMesh(UiMesh& mesh) override;
    Vec2 PreferredSize() override;

    COPIED_FIELDS(Graphic, sprite, type, preserveAspect, fillMethod, fillReversed, fillAmount)

protected:
    // Adds as much of the rectangle as the type and the fill let show.
    void AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv, const UiBrush& brush) const;
};

// A texture as it is, such as a photo or what a camera drew.
class RawImage : public Graphic {
public:
    OptionalAsset<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void FillMesh(UiMesh& mesh) override;

    COPIED_FIELDS(Graphic, texture, uvRect)
};

}  // namespace bauble
