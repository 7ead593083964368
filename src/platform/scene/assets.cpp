/*
 * Maps type and key to builders, and keeps what they make so that later requests share it. A load
 * tries what is built, then the key's builder, then the type's sources, and notes a required key
 * that none of them gives. Building ahead goes through the same load, so a later request finds the
 * result ready. Scene builders are kept apart: they run anew into the scene they are given, and
 * their result is not stored here.
 */
#include "platform/scene/assets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeindex>

#include "platform/base/type_name.h"
#include "platform/scene/lifecycle.h"

namespace bauble::Assets {
namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

// The keys of one type of asset.
struct Shelf {
    ByKey<detail::Builder> builders;
    std::vector<detail::Source> sources;
    // The type is erased here, so casting back is sound only because a shelf holds a single type.
    ByKey<std::shared_ptr<void>> built;
};

struct Catalogue {
    // Must keep its elements in place: Load holds a reference to a shelf while a builder runs, and
    // that builder may load a type that has no shelf yet.
    std::map<std::type_index, Shelf> shelves;
    ByKey<std::function<void()>> scenes;
    std::vector<std::string> missing;
    // Holds every node that a builder other than a scene's has made.
    Scene templates;
    // Templates to build before they are needed, in order.
    std::vector<std::string> ahead;
    // By scene, the templates that it copies, to build before it while its load is held back.
    ByKey<std::vector<std::string>> beforeScene;
};

// Content registers itself before main, so this is made on first use.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

void NoteMissing(std::string_view kind, std::string_view key) {
    std::string entry = fmt::format("{} \"{}\"", kind, key);
    auto& missing = TheCatalogue().missing;
    if (std::ranges::find(missing, entry) != missing.end()) return;
    Log::Warning("Missing asset: {}", entry);
    missing.push_back(std::move(entry));
}

// A key's own builder wins, and the sources are then not asked even if it gives nothing. Otherwise
// the first source, in the order added, that gives an asset decides.
std::shared_ptr<void> Build(const Shelf& shelf, const std::string& key) {
    if (const auto builder = shelf.builders.find(key); builder != shelf.builders.end())
        return builder->second();
    for (const detail::Source& source : shelf.sources) {
        if (auto asset = source(key)) return asset;
    }
    return nullptr;
}

// The shelf for Node holds pointers to Ref<Node>, not to Node, so templates must be read through
// this cast and not through the typed Load.
Ref<Node> FindTemplate(std::string_view key, bool required) {
    const auto root = std::static_pointer_cast<Ref<Node>>(detail::Load(typeid(Node), key, required));
    return root ? *root : nullptr;
}

void ReportUnsetFields(const Scene& scene, std::vector<std::string>& problems) {
    for (Ref<Node> root : scene.roots) {
        for (Ref<Component> component : root->GetAllInChildren<Component>(Search::All)) {
            FieldList fields;
            component->ListFields(fields);
            const Component& object = *component;
            for (const std::string& name : fields.UnsetNames()) {
                problems.push_back(fmt::format("{}::{} is unset on {} in {}", TypeName(typeid(object)), name,
                                               component->node->Path(),
                                               scene.key.empty() ? "a template" : scene.key));
            }
        }
    }
}

}  // namespace

void detail::Add(const std::type_info& type, std::string key, Builder build) {
    Shelf& shelf = TheCatalogue().shelves[type];
    // Makes the next load run the new builder. It has to come before the key is moved from.
    shelf.built.erase(key);
    shelf.builders[std::move(key)] = std::move(build);
}

void detail::AddSource(const std::type_info& type, Source source) {
    TheCatalogue().shelves[type].sources.push_back(std::move(source));
}

// Only a success is stored: a key that was not found is searched for again at each load, and a
// builder that throws leaves nothing behind in `built`. The asset is stored after its builder
// returns, so a builder must not load its own key.
std::shared_ptr<void> detail::Load(const std::type_info& type, std::string_view key, bool required) {
    if (key.empty()) return nullptr;
    Shelf& shelf = TheCatalogue().shelves[type];
    if (const auto found = shelf.built.find(key); found != shelf.built.end()) return found->second;

    std::shared_ptr<void> asset;
    // A template may be first needed while a scene is being built; its nodes must still go to
    // `templates`, not to that scene.
    Scenes::BuildInto(TheCatalogue().templates, [&] { asset = Build(shelf, std::string(key)); });
    if (asset) {
        shelf.built.emplace(key, asset);
    } else if (required) {
        NoteMissing(TypeName(type), key);
    }
    return asset;
}

void AddTemplate(std::string key, std::function<Ref<Node>()> build) {
    detail::Add(typeid(Node), std::move(key),
                [build = std::move(build)] { return std::make_shared<Ref<Node>>(build()); });
}

Ref<Node> LoadTemplate(std::string_view key) { return FindTemplate(key, true); }

Ref<Node> TryLoadTemplate(std::string_view key) { return FindTemplate(key, false); }

void BuildAhead(std::string key) { TheCatalogue().ahead.push_back(std::move(key)); }

namespace {

// Builds the first of `keys` that is not built yet, and drops it and those built before it from the list.
bool BuildNextOf(std::vector<std::string>& keys) {
    const ByKey<std::shared_ptr<void>>& built = TheCatalogue().shelves[typeid(Node)].built;
    // With A, B and C listed and A built, this drops A; B is then taken off and built, C stays,
    // and the result is true.
    std::erase_if(keys, [&](const std::string& key) { return built.contains(key); });
    if (keys.empty()) return false;
    // Copied and taken off before building, as the builder may itself add to the list, and one
    // that fails must not be tried again every time.
    const std::string key = keys.front();
    keys.erase(keys.begin());
    // One that fails is told now, and again when it is needed.
    Faults::Guard(key, [&] { FindTemplate(key, true); });
    return true;
}

}  // namespace

bool BuildOneAhead() { return BuildNextOf(TheCatalogue().ahead); }

void BuildBeforeScene(std::string scene, std::string key) {
    TheCatalogue().beforeScene[std::move(scene)].push_back(std::move(key));
}

bool BuildOneBeforeScene(std::string_view scene) {
    auto& lists = TheCatalogue().beforeScene;
    const auto list = lists.find(scene);
    // False both for a scene without a list and for one whose list is used up, so a caller can go
    // on until it is false.
    return list != lists.end() && BuildNextOf(list->second);
}

std::vector<std::string> TemplateKeys() {
    std::vector<std::string> keys;
    for (const auto& builder : TheCatalogue().shelves[typeid(Node)].builders) keys.push_back(builder.first);
    return keys;
}

void AddScene(std::string key, std::function<void()> build) {
    TheCatalogue().scenes[std::move(key)] = std::move(build);
}

// Tries the whole name, then the last part of each key: "Intro.scene" finds "Levels/Intro". If
// several keys end alike, the first in alphabetical order is taken. The result is empty when none
// fits.
std::string FindSceneKey(std::string_view name) {
    constexpr std::string_view EXTENSION = ".scene";
    if (name.ends_with(EXTENSION)) name.remove_suffix(EXTENSION.size());
    const auto& scenes = TheCatalogue().scenes;
    if (scenes.contains(name)) return std::string(name);
    for (const auto& [key, build] : scenes) {
        // For a key without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole key
        // is compared.
        if (std::string_view(key).substr(key.rfind('/') + 1) == name) return key;
    }
    NoteMissing("scene", name);
    return {};
}

// The key must be a registered one, as FindSceneKey returns it; `at` throws for others.
void RunSceneBuilder(Scene& scene) { Scenes::BuildInto(scene, TheCatalogue().scenes.at(scene.key)); }

const std::vector<std::string>& Missing() { return TheCatalogue().missing; }

void BeginAfresh() {
    struct Registered {
        std::map<std::type_index, std::pair<ByKey<detail::Builder>, std::vector<detail::Source>>> shelves;
        ByKey<std::function<void()>> scenes;
    };
    static std::optional<Registered> registered;
    Catalogue& catalogue = TheCatalogue();
    catalogue.missing.clear();
    // The first call only copies the registrations. Whatever is added after it is gone at the next
    // call.
    if (!registered) {
        registered.emplace();
        for (const auto& [type, shelf] : catalogue.shelves)
            registered->shelves[type] = {shelf.builders, shelf.sources};
        registered->scenes = catalogue.scenes;
        return;
    }
    // Drops the built assets along with the shelves, so content that a test replaced is not served
    // from `built`.
    catalogue.shelves.clear();
    for (const auto& [type, kept] : registered->shelves) {
        catalogue.shelves[type].builders = kept.first;
        catalogue.shelves[type].sources = kept.second;
    }
    catalogue.scenes = registered->scenes;
}

void ReleaseAll() {
    // Both steps belong together: `built` refers to these nodes, and a template left in it would
    // be handed out after its node was destroyed. The builders stay, so a later load builds again.
    Lifecycle::DestroyNow(TheCatalogue().templates.roots);
    for (auto& [type, shelf] : TheCatalogue().shelves) shelf.built.clear();
}

std::vector<std::string> Verify() {
    Catalogue& catalogue = TheCatalogue();
    std::vector<std::string> problems;
    const auto attempt = [&](const std::string& key, const std::function<void()>& build) {
        try {
            build();
        } catch (const std::exception& error) {
            problems.push_back(fmt::format("\"{}\" cannot be built: {}", key, error.what()));
        }
    };

    for (auto& entry : catalogue.shelves) {
        Shelf& shelf = entry.second;
        for (const auto& builder : shelf.builders) {
            const std::string& key = builder.first;
            // An earlier builder may have loaded this one already, and building it twice would
            // leave a second copy among the templates.
            if (shelf.built.contains(key)) continue;
            attempt(key, [&] {
                Scenes::BuildInto(catalogue.templates, [&] { shelf.built.emplace(key, builder.second()); });
            });
        }
    }
    for (const auto& entry : catalogue.scenes) {
        Scene scene{entry.first};
        attempt(scene.key, [&] { RunSceneBuilder(scene); });
        // Runs after a failed build too, so the roots made before the failure are still checked,
        // then destroyed.
        ReportUnsetFields(scene, problems);
        Lifecycle::DestroyNow(scene.roots);
    }
    // Left until last, because scene builders too can load templates and ask for keys that are
    // missing.
    ReportUnsetFields(catalogue.templates, problems);
    for (const std::string& entry : catalogue.missing) problems.push_back("missing " + entry);
    return problems;
}

}  // namespace bauble::Assets
