// "Main", which is loaded anew for every day: the cameras, the canvas, the managers, the flow and the
// workbench.
#include "content/kit/widgets.h"
#include "content/stage/stage.h"
#include "platform/render/camera.h"
#include "progression/flow/game_controller.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "shell/windows/ui_canvas_window.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

using namespace kit;

void AddCameras() {
    Ref<Camera> world = AddWith<Camera>(nullptr, "Main Camera", stage::BENCH_VIEW);
    world->node->tag = "MainCamera";
    world->fieldOfView = stage::FIELD_OF_VIEW;
    world->cullingMask = LayerMask::All().Without(Layer::UI);

    Ref<Camera> ui = AddWith<Camera>(nullptr, "UI Camera");
    ui->node->layer = Layer::UI;
    ui->orthographic = true;
    ui->cullingMask = {Layer::UI};
    ui->clearMode = ClearMode::Depth;
    ui->depth = 1;
}

void AddWindows() {
    Ref<Canvas> canvas = AddCanvas("Canvas");
    canvas->mode = Canvas::Mode::Camera;
    Ref<UICanvasWindow> window = canvas->node->Add<UICanvasWindow>();
    window->canvas = canvas;
    window->content = AddRect(canvas->node, "Content");
    window->stack = AddRect(canvas->node, "Stack");
    AddWith<UIManager>(nullptr, "UIManager")->canvasWindow = window;
}

// In the order of waking.
void AddManagers() {
    AddWith<LevelManager>(nullptr, "LevelManager");
    AddWith<GameManager>(nullptr, "GameManager");
    AddWith<GameController>(nullptr, "GameController");
}

void MainScene() {
    AddCameras();
    AddWindows();
    AddManagers();
    AddCopy(nullptr, stage::WORKBENCH);
}

const Registration content([] { Assets::AddScene("Scenes/Main", MainScene); });

}  // namespace
}  // namespace bauble
