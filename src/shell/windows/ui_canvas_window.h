#pragma once

#include "platform/ui/canvas.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The root canvas of the main scene, which holds one main window at a time.
class UICanvasWindow : public UIWindow {
public:
    static inline Ref<UICanvasWindow> instance;

    Ref<Canvas> canvas;
    // The parent of the main window, and of the pop-ups that their callers move here.
    Ref<UiRect> content;
    OptionalRef<UiRect> stack;
    Ref<UIWindow> mainWindow;

    COPIED_FIELDS(UIWindow, canvas, content, stack)

    static Ref<UICanvasWindow> Instance() { return instance; }

    // Destroys whatever the content holds and puts this window in its place.
    void SetContent(Ref<UIWindow> window);
    // Unlike a window's own, this puts the child under the content and enters it in `windowsDictionary`.
    void AddChild(const std::string& name, Ref<UIWindow> child);

    Ref<UIWindow> GetContent() const { return mainWindow; }
    // Moves a pop-up under the content, where it stays, keeping its layout, until it closes itself or the
    // next main window comes.
    void HoldPopup(Ref<UIWindow> popup) { popup->node->SetParent(content->node, Keep::Local); }
    Ref<Node> GetWindowsParent() const { return content->node; }
    Ref<Node> GetUICanvas() const { return canvas->node; }

protected:
    void Awake() override;
};

}  // namespace bauble
