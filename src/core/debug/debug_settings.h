// Switches for developers, kept in the data asset "debug/debug_settings": a master switch, and a record of
// settings for each module that wants some, found by the record's type name.
//
//     class CommonDebugData : public ModuleDebugData<CommonDebugData, CommonDebugDataSettings> {};
//     bool godMode = CommonDebugData::SettingsInstance()->GodMode();
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/singleton/singletons.h"
#include "core/utilities/collection_util.h"

namespace bauble::KR::Core {

// ModuleDebugData<> is the base of every module's record, and ModuleDebugData<TData, TSettings> the base of
// one module's.
template <class TData = void, class TSettings = void>
class ModuleDebugData;
template <>
class ModuleDebugData<void, void> {
public:
    virtual ~ModuleDebugData() = default;

    class SettingsBase {
    public:
        virtual ~SettingsBase() = default;
    };
};

// The same pair for settings that only tools use.
template <class TData = void, class TSettings = void>
class EditorOnlyDebugData;
template <>
class EditorOnlyDebugData<void, void> {
public:
    virtual ~EditorOnlyDebugData() = default;

    class SettingsBase {
    public:
        virtual ~SettingsBase() = default;
    };
};

class DebugSettingsSingletonProvider;

class DebugSettings : public Singleton::ScriptableSingleton<DebugSettings, DebugSettingsSingletonProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "debug/debug_settings";

    // For a game begun anew in the same process, as each test is: the asset is read again, and each
    // module's settings are found again in it.
    static void Forget() {
        if (instance) {
            // The records stand in the registry as singletons of their own.
            for (const auto& record : instance->moduleDatas) SingletonUtil::Unbind(record.get());
            for (const auto& record : instance->editorOnlyDatas) SingletonUtil::Unbind(record.get());
        }
        GeneralSingleton::Forget();
        ++generation;
    }
    // Counts the times that the settings were forgotten.
    static int Generation() { return generation; }

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled) { isEnabled = enabled; }

    // The first record whose type has T's name, if it is a T.
    template <class T>
    std::shared_ptr<T> GetModuleData() {
        return std::dynamic_pointer_cast<T>(find(moduleDatas, _moduleDataDic, TypeName<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetEditorData() {
        return std::dynamic_pointer_cast<T>(find(editorOnlyDatas, _editorDataDic, TypeName<T>()));
    }

    bool isEnabled = false;
    std::vector<std::shared_ptr<ModuleDebugData<>>> moduleDatas;
    std::vector<std::shared_ptr<EditorOnlyDebugData<>>> editorOnlyDatas;

private:
    template <class Record>
    using NameMap = std::optional<std::unordered_map<std::string, std::shared_ptr<Record>>>;

    // The map is built on first use, and keeps the first record of each name.
    template <class Record>
    static std::shared_ptr<Record> find(const std::vector<std::shared_ptr<Record>>& records,
                                        NameMap<Record>& map, const std::string& name) {
        if (!map) {
            map = DictionaryUtil::Create(&records, [](const std::shared_ptr<Record>& record) {
                return record ? TypeName(typeid(*record)) : std::string();
            });
        }
        return DictionaryUtil::GetValue(&*map, name);
    }

    NameMap<ModuleDebugData<>> _moduleDataDic;
    NameMap<EditorOnlyDebugData<>> _editorDataDic;
    static inline int generation = 0;
};

// Without the asset, a warning and settings that are all off.
class DebugSettingsSingletonProvider : public Singleton::ScriptableResourceSingletonProvider<DebugSettings> {
public:
    std::string SingletonResourcePath() const override { return DebugSettings::RESOURCE_PATH; }
};

template <class TData>
class ModuleDebugDataProvider : public Singleton::ISingletonProvider<TData> {
public:
    std::shared_ptr<TData> ProvideSingleton() override {
        return DebugSettings::Instance()->template GetModuleData<TData>();
    }
};
template <class TData>
class EditorOnlyDebugDataProvider : public Singleton::ISingletonProvider<TData> {
public:
    std::shared_ptr<TData> ProvideSingleton() override {
        return DebugSettings::Instance()->template GetEditorData<TData>();
    }
};

// The record's settings, found once through the registry for each reading of the asset; null while the
// asset has no such record.
template <class TData, class TProvider, class TSettings>
TSettings* FindDebugSettings(TSettings*& settingsInstance, int& foundIn) {
    if (foundIn != DebugSettings::Generation()) {
        settingsInstance = nullptr;
        foundIn = DebugSettings::Generation();
    }
    if (!settingsInstance) {
        if (TData* record = SingletonUtil::Create<TData, TProvider>()) settingsInstance = &record->settings;
    }
    return settingsInstance;
}

template <class TData, class TSettings>
class ModuleDebugData : public ModuleDebugData<> {
public:
    static TSettings* SettingsInstance() {
        return FindDebugSettings<TData, ModuleDebugDataProvider<TData>>(settingsInstance, foundIn);
    }

    TSettings settings;

private:
    static inline TSettings* settingsInstance = nullptr;
    static inline int foundIn = 0;
};

template <class TData, class TSettings>
class EditorOnlyDebugData : public EditorOnlyDebugData<> {
public:
    static TSettings* SettingsInstance() {
        return FindDebugSettings<TData, EditorOnlyDebugDataProvider<TData>>(settingsInstance, foundIn);
    }

    TSettings settings;

private:
    static inline TSettings* settingsInstance = nullptr;
    static inline int foundIn = 0;
};

}  // namespace bauble::KR::Core
