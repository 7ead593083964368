/*
 * Builds the two coin displays: a burst of coins, registered as a template under FlyCoin's key,
 * and the counter pill, which a screen adds directly and which comes back with its icon and label
 * already wired.
 */
#include "content/progression/coins/coin_widgets.h"

#include "progression/coins/fly_coin.h"

namespace bauble {
namespace {

using namespace kit;

Ref<Node> FlyingCoins() {
    Ref<FlyCoin> effect = AddRect(nullptr, "Cions", Middle({}, {300, 300}))->node->Add<FlyCoin>();
    for (int i = 0; i < FlyCoin::COIN_COUNT; ++i) {
        // The coins stand at even angles, on two rings in turn: even ones 55 from the centre, odd
        // ones 105. The float 360 keeps the division from rounding down to whole degrees.
        const Vec2 place = Euler(0, 0, 360.f * i / FlyCoin::COIN_COUNT) * UP * (i % 2 ? 105.f : 55.f);
        effect->coins[i] = AddPicture(effect->node, "Coin", Middle(place, {92, 92}), "ui/coin")->node;
    }
    return effect->node;
}

const Registration content([] { Assets::AddTemplate(FlyCoin::TEMPLATE_KEY, FlyingCoins); });

}  // namespace

Ref<CoinAssetBar> AddCoinCounter(Ref<Node> parent) {
    Ref<Panel> pill = AddPanel(parent, "Coins", At({1, 1}, {-160, -120}, {250, 88}), CREAM, 44);
    pill->borderWidth = 6;
    pill->borderColor = INK;
    Ref<CoinAssetBar> counter = pill->node->Add<CoinAssetBar>();
    counter->m_icon = AddPicture(pill->node, "Icon", At({0, 0.5f}, {16, 0}, {116, 116}), "ui/coin");
    counter->m_content =
        GameWritten(AddLabel(pill->node, "Count", Middle({26, 0}, {156, 70}), "0", {56, INK}));
    counter->m_content->wrap = false;
    counter->m_changeAnim = true;
    return counter;
}

}  // namespace bauble
