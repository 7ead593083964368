// The album's photo files. A file name is given without its extension unless it says otherwise.
#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/routines/routine.h"

namespace bauble::TextureAssetUtils {

// The album's folder in the data folder.
inline constexpr const char* SHELL_KIT_PATH = "BAUBLE_WORKS";

// Replaces an earlier photo of that name atomically, on the file layer's writer: the caller waits for neither
// the encoding nor the disk, and the photo reads back at once.
void SavePhoto(const Texture& texture, const std::string& fileName);
// Takes a few frames, and calls back only if there is such a photo, which is decoded when first drawn or
// read. A damaged one is kept as ".bad": at once when it is no picture, else when it is decoded, and it then
// shows clear.
Routine LoadTextrue(std::string fileName, std::function<void(Asset<Texture>)> callback);

// `path` inside the album's folder; empty for an empty one.
std::string GetSaveVelmicFullPath(const std::string& path);
std::string GetTexturePath(const std::string& fileName);
// Here the name includes its extension.
void DeletePhoto(const std::string& fileName);

}  // namespace bauble::TextureAssetUtils
