/*
 * Keeps the running scenes and carries out queued requests to change them. Load and Unload only
 * add to queues; RunPendingLoads takes these, unloads first, then builds each requested scene and
 * hands it to Activate, which moves it into loaded and wakes its roots. Caller and queue share a
 * SceneLoad, through which progress goes out and allowActivation comes in. Searches walk loaded
 * and then persistent, so a scene that is built but held back is not found.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <memory>

#include "platform/device/memory.h"
#include "platform/scene/lifecycle.h"

namespace bauble::Scenes {
namespace {

struct PendingLoad {
    std::string key;
    LoadMode mode;
    Asset<SceneLoad> state;
    // Set once it has been built.
    std::unique_ptr<Scene> scene;
};

// Oldest first. The first is the active scene.
std::vector<std::unique_ptr<Scene>> loaded;
std::vector<PendingLoad> pendingLoads;
std::vector<std::string> pendingUnloads;
Scene persistent{"", true};
Scene* beingBuilt = nullptr;
bool loadedThisFrame = false;

void Empty(Scene& scene) {
    // A component may make new roots while it is destroyed.
    while (!scene.roots.empty()) Lifecycle::DestroyNow(scene.roots);
}

template <class Predicate>
void UnloadWhere(Predicate goes) {
    // The roots of all departing scenes go in one call. They are gathered first, because
    // destroying them may change the scenes' own lists.
    std::vector<Ref<Node>> roots;
    for (const auto& scene : loaded) {
        if (goes(scene)) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    }
    Lifecycle::DestroyNow(roots);
    for (const auto& scene : loaded) {
        if (goes(scene)) Empty(*scene);
    }
    // Erased last, so that while components are destroyed ForNewRoots still finds a scene in
    // loaded and need not add one to the vector being walked.
    std::erase_if(loaded, goes);
}

void Activate(PendingLoad& load) {
    if (load.mode == LoadMode::Single) UnloadWhere([](const auto&) { return true; });
    Scene& scene = *loaded.emplace_back(std::move(load.scene));
    scene.running = true;
    // Looping over a copy keeps the iterators valid if waking a component adds or removes roots.
    for (Ref<Node> root : std::vector(scene.roots)) Lifecycle::Refresh(*root);
    load.state->progress = 1;
    load.state->isDone = true;
    loadedThisFrame = true;
}

template <class Predicate>
Ref<Node> FirstNode(Search search, Predicate matches) {
    const std::vector<Ref<Node>> nodes = AllNodes(search);
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : *found;
}

}  // namespace

Scene& Persistent() { return persistent; }

Scene& ForNewRoots() {
    if (beingBuilt) return *beingBuilt;
    if (loaded.empty()) loaded.push_back(std::make_unique<Scene>(Scene{"", true}));
    return *loaded.front();
}

void BuildInto(Scene& scene, const std::function<void()>& build) {
    // Puts the outer scene back even when build throws, and lets one build run inside another.
    struct Restore {
        Scene* outer;
        ~Restore() { beingBuilt = outer; }
    } restore{std::exchange(beingBuilt, &scene)};
    build();
}

Asset<SceneLoad> Load(std::string_view name, LoadMode mode) {
    std::string key = Assets::FindSceneKey(name);
    if (key.empty()) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    return pendingLoads.emplace_back(PendingLoad{std::move(key), mode, MakeAsset<SceneLoad>()}).state;
}

void Unload(std::string_view name) { pendingUnloads.push_back(Assets::FindSceneKey(name)); }

bool IsLoaded(std::string_view name) {
    const std::string key = Assets::FindSceneKey(name);
    // A scene made by ForNewRoots has an empty key, so an unknown name must not get as far as the
    // comparison.
    return !key.empty() && std::ranges::any_of(loaded, [&](const auto& scene) { return scene->key == key; });
}

std::string Active() { return loaded.empty() ? "" : loaded.front()->key; }

bool LoadedThisFrame() { return loadedThisFrame; }

void RunPendingLoads() {
    loadedThisFrame = false;
    // What a scene leaves is freed as it goes, and a single load replaces the scenes before it.
    bool freed = !pendingUnloads.empty();
    for (const std::string& key : std::exchange(pendingUnloads, {})) {
        UnloadWhere([&](const auto& scene) { return scene->key == key; });
    }
    // Shared by all held loads in this run: once one has built a template, the others go back to
    // the queue without trying.
    bool builtTemplate = false;
    for (PendingLoad& load : std::exchange(pendingLoads, {})) {
        // A load held back builds the templates that its scene copies first, one a frame; one that is to
        // show at once builds all in this frame.
        if (!load.scene && !load.state->allowActivation &&
            (builtTemplate || (builtTemplate = Assets::BuildOneBeforeScene(load.key)))) {
            loadedThisFrame = true;
            pendingLoads.push_back(std::move(load));
            continue;
        }
        if (!load.scene) {
            // One that replaces the others at once lets them go first, so that the two are never held
            // together.
            if (load.mode == LoadMode::Single && load.state->allowActivation)
                UnloadWhere([](const auto&) { return true; });
            load.scene = std::make_unique<Scene>(Scene{load.key});
            Faults::Guard(load.key, [&] { Assets::RunSceneBuilder(*load.scene); });
            load.state->progress = SceneLoad::READY;
        }
        // A held load goes back with its scene, so later runs skip the build and only look at
        // allowActivation. Its progress reads 0 until the build, then 0.9, then 1.
        if (load.state->allowActivation) {
            freed = freed || load.mode == LoadMode::Single;
            Activate(load);
        } else {
            pendingLoads.push_back(std::move(load));
        }
    }
    if (freed) Memory::GiveBackFreePages();
}

void DestroyAll() {
    UnloadWhere([](const auto&) { return true; });
    Empty(persistent);
    // Persistent components may make roots as they go, and ForNewRoots puts these in a fresh scene
    // in loaded, which this second pass clears.
    UnloadWhere([](const auto&) { return true; });
    for (PendingLoad& load : std::exchange(pendingLoads, {})) {
        // A held scene is not in loaded, so the passes above miss it.
        if (load.scene) Empty(*load.scene);
    }
    pendingUnloads.clear();
}

std::vector<Ref<Node>> AllNodes(Search search) {
    std::vector<Ref<Node>> nodes;
    const auto collect = [&](const Scene& scene) {
        for (Ref<Node> root : scene.roots) {
            // An inactive root hides its whole subtree from an Active search.
            if (search == Search::Active && !root->IsActiveSelf()) continue;
            const std::vector<Ref<Node>> subtree = root->Subtree(search);
            nodes.insert(nodes.end(), subtree.begin(), subtree.end());
        }
    };
    for (const auto& scene : loaded) collect(*scene);
    collect(persistent);
    return nodes;
}

Ref<Node> FindNode(std::string_view name, Search search) {
    return FirstNode(search, [&](Ref<Node> node) { return node->name == name; });
}

Ref<Node> FindTagged(std::string_view tag, Search search) {
    return FirstNode(search, [&](Ref<Node> node) { return node->tag == tag; });
}

}  // namespace bauble::Scenes
