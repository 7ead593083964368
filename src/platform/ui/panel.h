#pragma once

#include "platform/ui/image.h"

namespace bauble {

// A rounded rectangle that is sharp at any size. `color` multiplies all of it but the shadow, so one colour
// gives a button with its shading and lip. It can be filled like any image; given a sprite, it shows that
// instead. Lengths are in units of the canvas.
class Panel : public Image {
public:
    // Half the shorter side or more makes a circle or a pill.
    float cornerRadius = 32;
    // The face shades from one to the other.
    Color topColor;
    Color bottomColor;
    // A line around the face, inside its edge.
    float borderWidth = 0;
    Color borderColor;
    // The lowest part of the rectangle, seen below the face like the side of a key.
    float lipHeight = 0;
    Color lipColor{0.74f, 0.7f, 0.78f};
    // Lies outside the rectangle. None while it is clear.
    Color shadowColor = CLEAR;
    Vec2 shadowOffset{0, -10};
    float shadowBlur = 20;

    void FillMesh(UiMesh& mesh) override;

    COPIED_FIELDS(Image, cornerRadius, topColor, bottomColor, borderWidth, borderColor, lipHeight, lipColor,
                  shadowColor, shadowOffset, shadowBlur)
};

}  // namespace bauble
