#include "shell/utilities/texture_asset_utils.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace bauble::TextureAssetUtils {
namespace {

Asset<Texture> readPhoto(const std::string& path) {
    const std::string png = Files::Read(path).value_or("");
    Asset<Texture> photo = Texture::DecodePng({reinterpret_cast<const uint8_t*>(png.data()), png.size()});
    if (!photo) {
        Files::KeepAsBad(path);
        return nullptr;
    }
    // A photo is only shown: once on the GPU, its decoded bytes can go.
    photo->keepsBytes = false;
    return photo;
}

}  // namespace

void SavePhoto(const Texture& texture, const std::string& fileName) {
    const std::string path = GetTexturePath(fileName);
    const std::vector<uint8_t> png = texture.EncodePng();
    Log::Info("照片保存至:{}", path);
    Files::Write(path, {reinterpret_cast<const char*>(png.data()), png.size()});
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
