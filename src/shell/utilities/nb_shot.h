// Pictures of what cameras see, and their PNG files. A capture leaves each camera drawing where it drew.
#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"

namespace bauble::NBShot {

// The main camera at the screen's size times `ratio`, each side cut to a whole pixel; opaque.
Asset<Texture> GetScreenShot(float ratio);
// The camera (the main one when empty) at the screen's size: a strip in the middle, screen height / 768 ×
// `_ShotWidth` wide and as high as the screen.
Asset<Texture> GetScreenShotWithWidth(int _ShotWidth, Ref<Camera> camera = nullptr,
                                      TextureFormat format = TextureFormat::RGBA8);
// The camera drawn into a picture of the rectangle's size, of which the rectangle is read.
Asset<Texture> GetScreenShotWithRect(Rect rect, Ref<Camera> camera = nullptr,
                                     TextureFormat format = TextureFormat::RGBA8);
// As above at the screen's size, smoothed by drawing four samples a pixel; opaque.
Asset<Texture> GetScreenShotWithRectaa(Rect rect, Ref<Camera> camera = nullptr);
// Each camera over the one before, at the screen's size; the rectangle is read.
Asset<Texture> CaptureCameras(Rect rect, const std::vector<Ref<Camera>>& cameras);
// Sampled smoothly at (x / width, y / height).
Asset<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
// Into the cache folder, replacing an older file; gives its path, or nothing for no texture.
std::string SaveTexture(const std::string& fileName, const Texture* texture);
// <data folder>/<name>.png.
void SaveTextureToPersistentDataPath(const Texture& texture, const std::string& name);
std::string GetTexturePersistentDataPath(const std::string& name);
void DeleteTextureInPersistentDataPath(const std::string& name);

}  // namespace bauble::NBShot
