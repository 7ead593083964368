// "Main", which is loaded anew for every day: the cameras, the canvas, the managers, the flow and the
// workbench.
#include "content/shell/main_scene.h"

#include "content/kit/widgets.h"
#include "content/progression/customers/shop_room.h"
#include "content/stage/stage.h"
#include "platform/render/camera.h"
#include "progression/flow/game_controller.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "shell/safe_area/banner_area.h"
#include "shell/safe_area/safe_area_fitter.h"
#include "shell/windows/ui_canvas_window.h"
#include "shell/windows/ui_manager.h"

namespace bauble {

using namespace kit;

namespace {

// Gives the interface's camera.
Ref<Camera> AddCameras() {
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
    return ui;
}

void AddWindows(Ref<Camera> ui) {
    Ref<Canvas> canvas = AddCanvas("Canvas");
    canvas->mode = Canvas::Mode::Camera;
    Ref<UICanvasWindow> window = canvas->node->Add<UICanvasWindow>();
    window->canvas = canvas;
    // Windows stay clear of notches and of the banner; their backgrounds reach beyond.
    window->content = AddRect(canvas->node, "Content");
    window->content->node->Add<SafeAreaFitter>()->_refreshMode =
        SafeAreaFitter::RefreshMode::OnUpdateContinuously;
    window->content->node->Add<BannerArea>()->UICamera = ui;
    window->stack = AddRect(canvas->node, "Stack");
    AddWith<UIManager>(nullptr, "UIManager")->canvasWindow = window;
}

}  // namespace

void AddMainStage() {
    AddWindows(AddCameras());
    // In the order of waking.
    AddWith<LevelManager>(nullptr, "LevelManager");
    AddWith<GameManager>(nullptr, "GameManager");
}

namespace {

void MainScene() {
    AddMainStage();
    AddWith<GameController>(nullptr, "GameController");
    AddCopy(nullptr, stage::WORKBENCH);
    // Loaded with every day, so that it shows the saved levels.
    AddCopy(nullptr, shop::DECORATIONS, {shop::POSITION});
}

constexpr const char* KEY = "Scenes/Main";

const Registration content([] {
    Assets::AddScene(KEY, MainScene);
    // The longest to build of what it copies, each built in a frame of its own behind the loading bar; the
    // room's shell before the decorations that dress it.
    for (const char* key : {shop::SHELL, shop::DECORATIONS, stage::WORKBENCH})
        Assets::BuildBeforeScene(KEY, key);
});

}  // namespace
}  // namespace bauble
