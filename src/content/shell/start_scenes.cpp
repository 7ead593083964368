// The two scenes that the game can open with.
#include "content/kit/parts.h"
#include "content/kit/widgets.h"
#include "content/shell/sound.h"
#include "shell/startup/launch_game.h"
#include "shell/startup/loading.h"

namespace bauble {
namespace {

using namespace kit;

// Over the windows of "Main", which wakes behind the loading screen.
constexpr int LOADING_ORDER = 100;

void LoadingScene() {
    SoundFacade();

    Ref<Node> screen = AddCanvas("Loading Screen", LOADING_ORDER)->node;
    Ref<Panel> ground = AddPanel(screen, "Ground", Cover(Vec2(-4)), WHITE, 0);
    ground->topColor = LILAC;
    ground->bottomColor = PINK;
    ground->raycastTarget = true;
    AddPicture(screen, "Rays", Middle({0, 240}, {1700, 1700}), "ui/rays")->color.a = 0.5f;
    AddPicture(screen, "Logo", Middle({0, 240}, {900, 760}), "ui/logo");
    AddLabel(screen, "Caption", Bottom({0, 500}, {760, 100}), "LOADING", TIP);

    AddWith<Loading>(nullptr, "Loading")->progImg =
        AddFillBar(screen, "Progress", Bottom({0, 390}, {760, 76}), GOLD);
}

void LauncherScene() {
    SoundFacade();
    AddWith<LaunchGame>(nullptr, "LaunchGame");
}

const Registration content([] {
    Assets::AddScene("Scenes/Loading", LoadingScene);
    Assets::AddScene("Scenes/Launcher", LauncherScene);
});

}  // namespace
}  // namespace bauble
