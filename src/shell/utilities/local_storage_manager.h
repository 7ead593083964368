#pragma once

#include "platform/base/json.h"

namespace bauble {

// JSON files in a versioned folder of the data folder. A record is any type with to_json and from_json.
class LocalStorageManager {
public:
    static constexpr const char* STORAGE_PATH = "/config_v0.1.9";

    static LocalStorageManager& Instance();

    // Creates the folder when it is missing.
    std::string getStoragePath(const std::string& fileName) const;
    bool IsFileExist(const std::string& fileName) const;

    // Replaces the file atomically. A failure is logged, leaves the old file and gives false.
    bool SaveToJson(std::string_view content, const std::string& fileName) const;
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) bool SaveToJson(const T& obj,
                                                                        const std::string& fileName) const {
        return SaveToJson(DumpJson(Json(obj)), fileName);
    }

    // Throws when the file is missing or holds no T.
    template <class T>
    T LoadFromFile(const std::string& fileName) const {
        return loadJson(fileName).get<T>();
    }

private:
    Json loadJson(const std::string& fileName) const;
};

}  // namespace bauble
