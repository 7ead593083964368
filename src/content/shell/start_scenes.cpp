// The two scenes that the game can open with.
#include "content/kit/parts.h"
#include "content/kit/widgets.h"
#include "content/shell/sound.h"
#include "shell/safe_area/banner_area.h"
#include "shell/startup/launch_game.h"
#include "shell/startup/loading.h"

namespace bauble {
namespace {

using namespace kit;

// Over the windows of "Main", which wakes behind the loading screen.
constexpr int LOADING_ORDER = 100;
// Over every window, as the banner is.
constexpr int BANNER_ORDER = 200;

// The strip behind the publisher's banner, which stays for the whole game. In pixels, as the banner is.
void BannerStrip() {
    Ref<Node> screen = AddRect(nullptr, "Banner Background", Middle({}, {1080, 1920}))->node;
    screen->layer = Layer::UI;
    screen->Add<Canvas>()->sortingOrder = BANNER_ORDER;
    Ref<Panel> strip = AddPanel(screen, "Strip", {{0, 0}, {1, 0}, {}, {0, 0}}, CREAM, 0);
    strip->topColor = WHITE;
    strip->bottomColor = CREAM;
    strip->shadowColor = INK.WithAlpha(0.28f);
    strip->shadowOffset = {0, 4};
    strip->raycastTarget = true;
    strip->node->SetActive(false);
    screen->Add<BannerBackgroundController>()->backgroundImage = strip->node;
}

void LoadingScene() {
    SoundFacade();
    BannerStrip();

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
    BannerStrip();
    AddWith<LaunchGame>(nullptr, "LaunchGame");
}

const Registration content([] {
    Assets::AddScene("Scenes/Loading", LoadingScene);
    Assets::AddScene("Scenes/Launcher", LauncherScene);
});

}  // namespace
}  // namespace bauble
