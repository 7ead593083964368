#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace bauble {

// Names a template, and optionally a part of it.
struct AssetReference {
    std::string key;
    std::string subObjectName;
};

// The base of every screen: a component on the root of a window's template. A window lives until its loader,
// its own close button or the next main window destroys it.
class UIWindow : public Component {
public:
    std::map<std::string, Ref<UIWindow>> windowsDictionary;

    virtual void Show() { node->SetActive(true); }
    virtual void Hide() { node->SetActive(false); }
    // Takes effect at the end of the frame.
    void Destroy() { node->Destroy(); }

    // A copy of the template as a child of this window; empty when the key names nothing or no T. The copy
    // wakes before it has its parent.
    template <class T>
    Ref<T> LoadWindow(const std::string& assetName) {
        return loadChild<T>(assetName, assetName);
    }
    template <class T>
    Ref<T> LoadWindow(const AssetReference& assetName) {
        return loadChild<T>(assetName.key, assetName.subObjectName);
    }

    // Keeps the child's local layout, and does not enter it in `windowsDictionary`.
    void AddChild(const std::string& name, Ref<UIWindow> child);
    // These work on the windows in `windowsDictionary`. A removed child's entry stays, empty.
    void RemoveChild(const std::string& name);
    void RemoveChild(Ref<UIWindow>) {}
    void RemoveAllChild();
    // Throws for a name without an entry.
    Ref<UIWindow> GetWindowByName(const std::string& name) const { return windowsDictionary.at(name); }

private:
    template <class T>
    Ref<T> loadChild(std::string_view key, const std::string& name);
};

// A copy of a window's template, a root unless given a parent; empty when the key names nothing.
Ref<Node> InstantiateWindow(std::string_view key, Ref<Node> parent = nullptr);

template <class T>
Ref<T> UIWindow::loadChild(std::string_view key, const std::string& name) {
    const Ref<Node> copy = InstantiateWindow(key);
    const Ref<T> child = copy ? copy->Get<T>() : nullptr;
    if (child) AddChild(name, child);
    return child;
}

}  // namespace bauble
