// The catalogue of authored content. Each key has a builder, which runs on first use; what it built is then
// kept for the life of the process. Nothing wakes while a builder runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/node.h"

namespace bauble {

// Content registers itself with a constant at namespace scope:
//
//     const Registration content([] {
//         Assets::AddTemplate("UI_MainWindow", MainWindowTemplate);
//     });
struct Registration {
    explicit Registration(void (*registerContent)()) { registerContent(); }
};

namespace Assets {
namespace detail {

using Builder = std::function<std::shared_ptr<void>()>;
using Source = std::function<std::shared_ptr<void>(const std::string& key)>;
void Add(const std::type_info& type, std::string key, Builder build);
void AddSource(const std::type_info& type, Source source);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view key, bool required);

}  // namespace detail

// Each type has keys of its own. Adding a key again replaces it, which is how a test swaps content.
template <class T>
void Add(std::string key, std::function<Asset<T>()> build) {
    detail::Add(typeid(T), std::move(key), [build = std::move(build)] { return build().Shared(); });
}
// The builder makes a root node and returns it.
void AddTemplate(std::string key, std::function<Ref<Node>()> build);
// The builder makes the scene's root nodes. It runs at every load.
void AddScene(std::string key, std::function<void()> build);

// Where keys without a builder are looked for, as a rule in files by path. It gives an empty asset for none.
template <class T>
void AddSource(std::function<Asset<T>(const std::string& key)> source) {
    detail::AddSource(typeid(T),
                      [source = std::move(source)](const std::string& key) { return source(key).Shared(); });
}

// Empty when nothing has that key; unless the key itself is empty, it is then logged and listed as missing.
template <class T>
Asset<T> Load(std::string_view key) {
    return Asset<T>(std::static_pointer_cast<T>(detail::Load(typeid(T), key, true)));
}
// A template never wakes and is never drawn: Instantiate it.
Ref<Node> LoadTemplate(std::string_view key);

// As the two above, for a key that may well not exist.
template <class T>
Asset<T> TryLoad(std::string_view key) {
    return Asset<T>(std::static_pointer_cast<T>(detail::Load(typeid(T), key, false)));
}
Ref<Node> TryLoadTemplate(std::string_view key);

// Marks a template to be built before it is first needed, in frames that have time for it.
void BuildAhead(std::string key);
// Builds the next template so marked that is not built yet; false when none is left.
bool BuildOneAhead();
// Marks a template that a scene copies, to be built before the scene's own builder runs while a load of it
// is held back, one a frame, so that no one frame builds them all.
void BuildBeforeScene(std::string scene, std::string key);

// The key of every template that content has added, in alphabetical order.
std::vector<std::string> TemplateKeys();

// Every key that was asked for and not found.
const std::vector<std::string>& Missing();
// For tests, each of which begins with the content as it registered itself before main and with none missed:
// the first call keeps the keys as they are, and each later one puts them back as they were then.
void BeginAfresh();

// Builds every key, wakes nothing, and describes each missing asset, unset field and failed builder.
std::vector<std::string> Verify();

}  // namespace Assets
}  // namespace bauble
