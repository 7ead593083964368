// The skin shop: with --meta, one skin for coins and one for an ad, each picked as it is bought; closed
// either way.
#include "playthrough/player.h"
#include "progression/skins/skin_shop_window.h"

namespace bauble::playthrough {
namespace {

constexpr float SETTLE_SECONDS = 0.6f;
constexpr float PURCHASE_SECONDS = 0.5f;

class SkinShopPlayer : public Player {
public:
    std::string_view Name() const override { return "skin shop"; }

    Ref<Node> Find() const override { return FirstShown<SkinShopWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        if (seen != screen) {
            seen = screen;
            turn.Wait(SETTLE_SECONDS);
            return;
        }
        const Ref<SkinShopWindow> shop = screen->Get<SkinShopWindow>();
        if (turn.Settings().meta && (!boughtForCoins || !boughtForAd)) {
            for (Ref<SkinItem> item : shop->node->GetAllInChildren<SkinItem>()) {
                if (!item->coinBg || !item->coinBg->node->IsShown() || !item->coinBg->IsInteractable())
                    continue;
                const bool forAd = item->isAds;
                if (forAd ? boughtForAd : boughtForCoins) continue;
                if (!forAd && !item->GetUnlockCoin()) continue;
                if (turn.Tap(item->coinBg->node, forAd ? "an ad skin's button" : "a skin's price")) {
                    (forAd ? boughtForAd : boughtForCoins) = true;
                    turn.Wait(PURCHASE_SECONDS);
                }
                return;
            }
        }
        turn.Tap(screen->Find("Card/Back"), "the shop's close button");
        turn.Wait(SETTLE_SECONDS);
    }

private:
    Ref<Node> seen;
    bool boughtForCoins = false;
    bool boughtForAd = false;
};

const PlayerRegistration<SkinShopPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
