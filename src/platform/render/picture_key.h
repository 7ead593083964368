// What a camera's picture is made of, written out as bytes: two equal keys draw two equal pictures. A camera
// whose key has not changed since it last drew may show its last picture again instead of drawing it.
#pragma once

#include <string>

#include "platform/backend/gpu.h"

namespace bauble {

class Lighting;

struct PictureInputs {
    const Gpu::PassValues& values;
    std::optional<Color> clearColor;
    // The light that decides where shadows fall, when there is one.
    const Lighting* lighting = nullptr;
    // All that the camera gathered, those out of its view too, since they may cast shadows into it.
    const DrawList& items;
};

// Meshes and textures count by their stamps, so that any change to one, here or on the GPU, changes the key;
// the clock counts only while a shader reads it.
std::string PictureKey(const PictureInputs& inputs);

}  // namespace bauble
