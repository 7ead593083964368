// What a camera's picture is made of, written out as bytes: two equal keys draw two equal pictures. A camera
// whose key has not changed since it last drew may show its last picture again instead of drawing it.
#pragma once

#include <string>
#include <type_traits>

#include "platform/backend/gpu.h"

namespace bauble {

class Lighting;

// A value whose bytes are all that it holds. An address is written as a number.
template <class T>
concept PlainValue = std::is_standard_layout_v<T> && !std::is_pointer_v<T>;

// Writes what a drawing is made of as bytes, to compare with what it was made of before.
class KeyWriter {
public:
    template <PlainValue T>
    void Add(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Add(const void* address) { Add(reinterpret_cast<uintptr_t>(address)); }
    template <class T>
    void AddOptional(const std::optional<T>& value) {
        Add(value.has_value());
        if (value) Add(*value);
    }
    void AddText(std::string_view text);
    // The item's triangles where they stand: its mesh, by its stamp, the part of it drawn and its place.
    void AddPlace(const DrawItem& item);
    void AddTexture(const Texture* texture);
    // Every value and state of it, and of its textures.
    void AddMaterial(const Material& material);

    std::string_view Bytes() const { return bytes; }
    std::string Take() { return std::move(bytes); }

private:
    template <class T>
    void addValue(const T& value) {
        Add(value);
    }
    void addValue(const std::vector<Color>& colors);
    void addValue(const Asset<Texture>& texture);

    std::string bytes;
};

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
