/*
 * Puts windows under a parent window and takes them away again, and copies window templates,
 * giving an empty handle when no template is loaded.
 */
#include "shell/windows/ui_window.h"

#include "platform/scene/assets.h"

namespace bauble {

void UIWindow::AddChild(const std::string&, Ref<UIWindow> child) {
    child->node->SetParent(node, Keep::Local);
}

void UIWindow::RemoveChild(const std::string& name) {
    const auto entry = windowsDictionary.find(name);
    if (entry == windowsDictionary.end() || !entry->second) return;
    // Detached at once, because Destroy acts only at the end of the frame and the child would stay
    // in this tree until then.
    entry->second->node->SetParent(nullptr);
    entry->second->Destroy();
}

void UIWindow::RemoveAllChild() {
    for (const auto& [name, child] : windowsDictionary) {
        if (child) child->Destroy();
    }
    windowsDictionary.clear();
}

Ref<Node> InstantiateWindow(std::string_view key, Ref<Node> parent) {
    const Ref<Node> original = Assets::LoadTemplate(key);
    return original ? Instantiate(original, parent) : nullptr;
}

}  // namespace bauble
