/*
 * Every read, write and check turns a bare file name into a path through getStoragePath, then
 * hands it to Files.
 */
#include "shell/utilities/local_storage_manager.h"

#include "platform/storage/files.h"

namespace bauble {

LocalStorageManager& LocalStorageManager::Instance() {
    static LocalStorageManager instance;
    return instance;
}

std::string LocalStorageManager::getStoragePath(const std::string& fileName) const {
    // STORAGE_PATH brings its own leading slash, so "a.json" becomes <data
    // folder>/config_v0.1.9/a.json.
    const std::string folder = Files::DataFolder().string() + STORAGE_PATH;
    // IsFileExist and loadJson come through here too, so even a lookup creates the folder.
    Files::CreateFolder(folder);
    return folder + "/" + fileName;
}

bool LocalStorageManager::IsFileExist(const std::string& fileName) const {
    return Files::Exists(getStoragePath(fileName));
}

bool LocalStorageManager::SaveToJson(std::string_view content, const std::string& fileName) const {
    return Files::Write(getStoragePath(fileName), content);
}

Json LocalStorageManager::loadJson(const std::string& fileName) const {
    const std::string path = getStoragePath(fileName);
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return ParseJson(*text);
}

}  // namespace bauble
