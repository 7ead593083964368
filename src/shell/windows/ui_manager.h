#pragma once

#include "shell/windows/ui_canvas_window.h"

namespace bauble {

// Makes windows from their templates. Every loader gives an empty handle, and changes nothing, for a key that
// names no template.
class UIManager : public Component {
public:
    Ref<UICanvasWindow> canvasWindow;

    COPIED_FIELDS(Component, canvasWindow)

    static Ref<UIManager> Instance() { return _instance; }
    Ref<UICanvasWindow> CanvasWindow() const { return canvasWindow; }
    Ref<UIWindow> GetMainWindow() const { return mainWindow; }
    void Initialize() {}

    // Replaces all that the canvas holds.
    template <class T>
    Ref<T> LoadMainWindow(const std::string& assetReferenceName) {
        const Ref<T> window = LoadCanvasWindow<T>(assetReferenceName);
        if (!window) return nullptr;
        canvasWindow->SetContent(window);
        mainWindow = window;
        return window;
    }

    // A copy made directly under the canvas's main window.
    template <class T>
    Ref<T> LoadWindow(const std::string& assetName) {
        const Ref<Node> copy = InstantiateWindow(assetName, UICanvasWindow::instance->mainWindow->node);
        return copy ? copy->Get<T>() : nullptr;
    }

    // A copy named after its key, left a root.
    template <class T>
    Ref<T> LoadCanvasWindow(const std::string& assetReferenceName) {
        const Ref<Node> copy = InstantiateWindow(assetReferenceName);
        if (!copy) return nullptr;
        copy->name = assetReferenceName;
        return copy->Get<T>();
    }

protected:
    void Awake() override { _instance = this; }

private:
    static inline Ref<UIManager> _instance;

    Ref<UIWindow> mainWindow;
};

}  // namespace bauble
