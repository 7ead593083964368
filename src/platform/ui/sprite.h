#pragma once

#include "platform/scene/assets.h"

namespace bauble {

class Texture;

// A picture for the interface. `Assets::Load<Sprite>("ui/coin")` finds the art of that name; content may also
// register sprites of its own making.
struct Sprite {
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Sprite() = default;
    // The whole of the texture.
    explicit Sprite(Asset<Texture> texture);
    // A copy of the picture as it is now, made to stay smooth and free of dark fringes at any size.
    static Asset<Sprite> FromPicture(const Texture& picture);
    // A picture that `draw` gives, drawn by the GPU when an interface first shows it (see
    // Texture::DrawnWhenShown) and then made as FromPicture makes one. A picture of another size stays clear.
    static Asset<Sprite> DrawnWhenShown(int width, int height, std::function<Asset<Texture>()> draw);
    // Empty when there is no such art.
    static Asset<Sprite> FromArt(const std::string& key);

    Asset<Texture> texture;
    // In the texture's pixels, from the bottom left.
    Rect rect;
    // The margins that a sliced image does not stretch, in pixels.
    Border border;
    // How many of its pixels make one unit of the canvas.
    float pixelsPerUnit = 1;

    Vec2 NativeSize() const { return rect.Size() / pixelsPerUnit; }
};

inline const Registration spriteSource([] { Assets::AddSource<Sprite>(Sprite::FromArt); });

}  // namespace bauble
