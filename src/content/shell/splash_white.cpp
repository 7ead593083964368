// The white flash that covers a cut between two views.
#include "shell/effects/splash_white.h"
#include "content/kit/widgets.h"

namespace bauble {
namespace {

using namespace kit;

// Over every window, under the ad card.
constexpr int FLASH_ORDER = 900;

Ref<Node> Flash() {
    Ref<Node> root = AddCanvas("SplashWhite", FLASH_ORDER)->node;
    Ref<SplashWhite> flash = root->Add<SplashWhite>();
    Ref<Panel> white = AddPanel(root, "White", Cover({-40, -40}), WHITE, 0);
    white->raycastTarget = false;
    flash->White = white->node->Add<CanvasGroup>();
    flash->White->blocksRaycasts = false;
    return root;
}

const Registration content([] { Assets::AddTemplate(SplashWhite::TEMPLATE_KEY, Flash); });

}  // namespace
}  // namespace bauble
