// The inside of the scene system. Only the platform includes this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace bauble {

struct Scene {
    std::string key;
    // False while it is built or held back, and for the scene that holds the templates.
    bool running = false;
    std::vector<Ref<Node>> roots;
};

// Takes components through waking, enabling, starting, updating and destruction.
class Lifecycle {
public:
    // After a change of the node's switch, parent or scene.
    static void Refresh(Node& node);
    // After a change of the component's own switch, or when it has been added.
    static void Sync(Component& component);

    static void QueueDestroy(Node& node);
    static void QueueDestroy(Component& component);
    static void DestroyNow(std::vector<Ref<Node>> nodes);

    static Ref<Node> Copy(Node& original, Ref<Node> parent);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyQuit(Node& node);

private:
    template <class Callback>
    static void call(Component& component, const char* what, Callback callback);
    static void refreshFlags(Node& node, bool parentActive, bool parentDoomed,
                             std::vector<Ref<Component>>& changed);
    static void enlist(Component& component);
    static void runPass(std::vector<Ref<Component>>& list, const char* what, void (Component::*callback)(),
                        bool Component::*wanted, bool Component::*listed);
    static void retire(Component& component);
    static void free(Node* node);
    static Node* copyTree(Node& original, Node* parent, CopyMap& map,
                          std::vector<std::pair<Component*, Component*>>& pairs);
};

namespace Scenes {

Scene& ForNewRoots();
Scene& Persistent();
// Runs a builder whose new roots go to that scene.
void BuildInto(Scene& scene, const std::function<void()>& build);
void RunPendingLoads();
void DestroyAll();

}  // namespace Scenes

namespace Assets {

// The key of the scene that `name` stands for; empty, and listed as missing, when there is none.
std::string FindSceneKey(std::string_view name);
void RunSceneBuilder(Scene& scene);
// Builds the next template marked to be built before that scene that is not built yet; false when none is
// left.
bool BuildOneBeforeScene(std::string_view scene);
void ReleaseAll();

}  // namespace Assets
}  // namespace bauble
