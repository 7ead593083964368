// Looking at what the game draws.
#pragma once

#include <string_view>

#include "platform/render/texture.h"

namespace bauble {

// Starts drawing offscreen. Calling it again changes the size.
void StartPictures(int width = 540, int height = 960);

// Advances one drawn frame in which no time passes and gives its pixels, which it also saves under `name`.
Asset<Texture> TakePicture(std::string_view name = {});

// Writes <name>.png when the environment variable BAUBLE_SHOTS names a folder.
void SavePicture(const Texture& picture, std::string_view name);

// The greatest difference in any channel, alpha too.
float ColorDistance(Color a, Color b);

}  // namespace bauble
