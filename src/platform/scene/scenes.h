// Loading and unloading scenes, and finding things in them. Requests take effect at the start of the next
// frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/node.h"

namespace bauble {

// Single replaces every loaded scene and becomes the active one; Additive joins them.
enum class LoadMode { Single, Additive };

// A load under way.
struct SceneLoad {
    // A load that is built and held back reports this much progress.
    static constexpr float READY = 0.9f;

    // While this is false the scene is built but not woken.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// `name` is a scene's key, such as "Scenes/Main", with or without ".scene", or just its last part, "Main".
Asset<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
// When the active scene goes, the oldest one left takes its place.
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);
// The key of the scene that new roots join.
std::string Active();
// Whether this frame began by carrying out a load: a long frame already, which may leave work for later.
bool LoadedThisFrame();

// Every node of the running scenes and every persistent one, in tree order.
std::vector<Ref<Node>> AllNodes(Search search = Search::Active);
Ref<Node> FindNode(std::string_view name, Search search = Search::Active);
Ref<Node> FindTagged(std::string_view tag, Search search = Search::Active);

template <class T>
Ref<T> Find(Search search = Search::Active) {
    for (Ref<Node> node : AllNodes(search)) {
        if (Ref<T> match = node->Get<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> matches;
    for (Ref<Node> node : AllNodes(search)) node->ForEach<T>([&](T& match) { matches.push_back(&match); });
    return matches;
}

}  // namespace Scenes
}  // namespace bauble
