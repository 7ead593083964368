/*
 * Publishes the shared instance on waking and hangs windows under `content`.
 */
#include "shell/windows/ui_canvas_window.h"

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

#include "shell/utilities/transform_extensions.h"

namespace bauble {

void UICanvasWindow::SetContent(Ref<UIWindow> window) {
    // Clearing comes first, or the new window would be destroyed with the old ones.
    TransformExtensions::RemoveAllChildren(content->node);
    window->node->SetParent(content->node, Keep::Local);
    mainWindow = window;
}

void UICanvasWindow::AddChild(const std::string& name, Ref<UIWindow> child) {
    child->node->SetParent(content->node, Keep::Local);
    // A repeated name replaces the entry, but the earlier child stays under the content.
    windowsDictionary[name] = child;
}

void UICanvasWindow::Awake() {
    instance = this;
    for (Ref<Camera> camera : Scenes::FindAll<Camera>()) {
        // With several such cameras the last one found wins.
        if (camera->node->layer == Layer::UI) canvas->worldCamera = camera;
    }
}

}  // namespace bauble
