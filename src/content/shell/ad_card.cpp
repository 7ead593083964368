// What the local SDK shows in the place of an ad.
#include "content/kit/widgets.h"
#include "platform/sdk/local_sdk.h"

namespace bauble {
namespace {

using namespace kit;

// Over everything of the game's.
constexpr int AD_ORDER = 1000;

Ref<Node> AdCard() {
    Ref<Node> screen = AddCanvas("Ad", AD_ORDER)->node;
    AddShade(screen);
    Ref<Node> card = AddCard(screen, "Card", Middle({}, {780, 640}))->node;
    AddPicture(card, "Badge", Top({0, -200}, {260, 260}), "ui/play");
    AddLabel(card, "Title", Middle({0, -80}, {680, 110}), "AD BREAK", HEADING);
    AddLabel(card, "Text", Middle({0, -180}, {680, 80}), "Your reward is on its way");
    return screen;
}

const Registration content([] { Assets::AddTemplate(LocalSdk::AD_CARD_KEY, AdCard); });

}  // namespace
}  // namespace bauble
