#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/node.h"

namespace bauble {

class Texture;

// The functions that search or add give an empty handle for an empty node.
namespace UIUtils {

// Whether a touch here belongs to a window rather than to the workpiece.
bool IsPointerOverUIObject(Vec2 screenPosition);
// A press in this frame that landed on the scene, not on a window (the settings, a pop-up).
bool PressedOnScene();
// The topmost such node.
Ref<Node> GetPointerOverUIObject(Vec2 screenPosition);

// Whether the finger is down on a hold that began on the scene: a hold that began on a window stays the
// window's though the finger moves off it or the window closes under it. Follow it once a frame, before it
// is read.
class SceneHold {
public:
    void Follow();
    bool IsHeld() const { return held; }

private:
    bool held = false;
};

// The first descendant in tree order, active or not, whose name is `name` or ends with it.
Ref<Node> FindInChildren(Ref<Node> go, std::string_view name);
Ref<Node> FindInChilderWithEnd(Ref<Node> go, std::string_view name);

template <class T>
Ref<T> FindComponentInChildren(Ref<Node> go, std::string_view name) {
    const Ref<Node> found = FindInChildren(go, name);
    return found ? found->Get<T>() : nullptr;
}

template <class T>
Ref<T> AddSingleComponent(Ref<Node> go) {
    return go ? go->GetOrAdd<T>() : nullptr;
}

// The node itself is always searched.
template <class T>
Ref<T> GetComponentInChildren(Ref<Node> go, bool /*includeSelf*/, bool includeInActivable) {
    return go ? go->GetInChildren<T>(includeInActivable ? Search::All : Search::Active) : nullptr;
}

// The node's own component, then all in its tree, among which its own comes again.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(Ref<Node> go) {
    if (!go) return {};
    std::vector<Ref<T>> components = go->GetAllInChildren<T>();
    if (const Ref<T> own = go->Get<T>()) components.insert(components.begin(), own);
    return components;
}

// Puts the node at the parent's origin, with a local scale of one and no rotation in the world.
void ResetTransform(Ref<Node> go, Ref<Node> parent);
// A copy of the template, reset under the parent if there is one.
Ref<Node> InstantiateUnder(Ref<Node> original, Ref<Node> parent);

Asset<Texture> ScaleTexture(Asset<Texture> source, int targetWidth, int targetHeight);
// As in "1,234,567".
std::string GetNumValueStr(int64_t num);
int GetInputCount();
inline void AddPlayBtnClickAudio(Ref<Node>) {}

}  // namespace UIUtils
}  // namespace bauble
