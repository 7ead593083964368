#include "platform/storage/prefs.h"

#include <variant>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/storage/files.h"

namespace bauble::Prefs {
namespace {

constexpr double RETRY_SECONDS = 5;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    // Both are empty while no folder is open.
    Files::Path file;
    Files::Path lastGoodCopy;
    bool unsaved = false;
    double retryTime = 0;
    // A value was of the other type than the one asked for: the file is kept aside before it is replaced.
    bool mistyped = false;
} store;

// What a file held. One that is not sound may still have given some values.
struct Reading {
    Values values;
    bool sound = false;
};

Reading read(const Files::Path& path) {
    Reading reading;
    Json json;
    try {
        json = ParseJson(Files::Read(path).value_or(""));
    } catch (const std::exception&) {
        return reading;
    }
    if (!json.is_object()) return reading;

    reading.sound = true;
    for (const auto& [key, value] : json.items()) {
        try {
            reading.values[key] = value.is_string() ? Value(value.get<std::string>()) : JsonToInt(value);
        } catch (const std::exception& error) {
            Log::Warning("The preference \"{}\" is {}", key, error.what());
            reading.sound = false;
        }
    }
    return reading;
}

void save() {
    if (store.mistyped) {
        Files::KeepAsBad(store.file);
        store.mistyped = false;
    }
    Json json = Json::object();
    for (const auto& [key, value] : store.values) {
        std::visit([&json, &key = key](const auto& held) { json[key] = held; }, value);
    }
    const std::string text = DumpJson(json, 2) + "\n";
    store.unsaved = !Files::Write(store.file, text) || !Files::Write(store.lastGoodCopy, text);
    if (store.unsaved) store.retryTime = Time::UnscaledNow() + RETRY_SECONDS;
}

void recover(Values salvaged) {
    Files::KeepAsBad(store.file);
    Reading copy = read(store.lastGoodCopy);
    if (!copy.sound) Files::KeepAsBad(store.lastGoodCopy);
    // The copy has the say; what could be read of the damaged file fills its gaps.
    store.values = std::move(copy.values);
    store.values.merge(salvaged);
    store.unsaved = true;
    Log::Warning("The preferences were damaged; {} of them were restored", store.values.size());
}

template <class T>
const T* find(std::string_view key) {
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    if (!value && !store.mistyped && !store.file.empty()) {
        Log::Warning("The preference \"{}\" is not {}; the file is kept aside before it is saved again", key,
                     std::is_same_v<T, int> ? "a number" : "a text");
        store.mistyped = true;
    }
    return value;
}

void set(std::string_view key, Value value) {
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.unsaved = true;
}

}  // namespace

bool HasKey(std::string_view key) { return store.values.contains(key); }

int GetInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { set(key, value); }

void SetString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.unsaved = true;
}

void DeleteAll() {
    if (!store.values.empty()) store.unsaved = true;
    store.values.clear();
}

void Open() {
    store = {.file = Files::DataFolder() / "prefs.json",
             .lastGoodCopy = Files::DataFolder() / "prefs.json.bak"};
    if (Files::Exists(store.file)) {
        Reading reading = read(store.file);
        if (reading.sound) {
            store.values = std::move(reading.values);
            // A file that came from elsewhere, or a save cut short between the two, lacks its copy.
            if (read(store.lastGoodCopy).values != store.values) {
                if (const auto text = Files::Read(store.file)) Files::Write(store.lastGoodCopy, *text);
            }
        } else {
            recover(std::move(reading.values));
            save();
        }
    } else if (Files::Exists(Files::Path(store.file) += ".bad")) {
        // A recovery was cut short after it had moved the damaged file aside.
        recover({});
        save();
    }
}

void Close() {
    store.retryTime = 0;
    Commit();
    store = {};
}

void Commit() {
    if (store.unsaved && !store.file.empty() && Time::UnscaledNow() >= store.retryTime) save();
}

}  // namespace bauble::Prefs
