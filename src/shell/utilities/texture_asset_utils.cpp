#include "shell/utilities/texture_asset_utils.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace bauble::TextureAssetUtils {
namespace {

Asset<Texture> readPhoto(const std::string& path) {
    std::string png = Files::Read(path).value_or("");
    // Only the size is read now: the pixels are decoded when the photo is first drawn, and let go once it is
    // on the GPU, so that an album of many days never holds all its photos decoded at once.
    const Asset<Texture> header = Texture::DecodePngWhenNeeded(png);
    if (!header) {
        Files::KeepAsBad(path);
        return nullptr;
    }
    const Vec2 size = header->Size();
    auto photo = MakeAsset<Texture>(header->Width(), header->Height(), [png = std::move(png), path, size] {
        const Asset<Texture> decoded =
            Texture::DecodePng({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
        if (!decoded || decoded->Size() != size) {
            // Unless a new photo has replaced it since.
            if (Files::Read(path) == png) Files::KeepAsBad(path);
            return std::vector<uint8_t>();
        }
        const std::span<const uint8_t> pixels = decoded->Bytes();
        return std::vector<uint8_t>(pixels.begin(), pixels.end());
    });
    photo->keepsBytes = false;
    return photo;
}

}  // namespace

void SavePhoto(const Texture& texture, const std::string& fileName) {
    const std::string path = GetTexturePath(fileName);
    Log::Info("照片保存至:{}", path);
    // Encoding and the disk's syncs take longer than a frame, so the file layer's writer does them; the album
    // reads the new photo even before it is on the disk.
    std::vector<uint8_t> rgba;
    if (texture.Format() == TextureFormat::RGBA8) {
        rgba.assign(texture.Bytes().begin(), texture.Bytes().end());
    } else {
        Texture converted(texture.Width(), texture.Height());
        converted.SetPixels(texture.GetPixels());
        rgba.assign(converted.Bytes().begin(), converted.Bytes().end());
    }
    Files::WriteSoon(path, [width = texture.Width(), height = texture.Height(), rgba = std::move(rgba)] {
        const std::vector<uint8_t> png = Texture::EncodePng(width, height, rgba);
        return std::string(png.begin(), png.end());
    });
}

Routine LoadTextrue(std::string fileName, std::function<void(Asset<Texture>)> callback) {
    const std::string path = GetTexturePath(fileName);
    Log::Info("path:{}", path);
    co_await NextFrame();
    co_await WaitEndOfFrame();
    if (Files::Exists(path)) {
        const Asset<Texture> photo = readPhoto(path);
        if (photo && callback) callback(photo);
    }
    co_await WaitEndOfFrame();
}

std::string GetSaveVelmicFullPath(const std::string& path) {
    return path.empty() ? "" : (Files::DataFolder() / SHELL_KIT_PATH / path).string();
}

std::string GetTexturePath(const std::string& fileName) { return GetSaveVelmicFullPath(fileName + ".png"); }

void DeletePhoto(const std::string& fileName) { Files::Delete(GetSaveVelmicFullPath(fileName)); }

}  // namespace bauble::TextureAssetUtils
