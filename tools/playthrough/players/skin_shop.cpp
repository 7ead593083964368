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
        // A skin, for its price or for an ad that went through, is paid for once its price has gone.
        if (buying) {
            if (!buying->coinBg->node->IsShown()) {
                turn.Spent(price);
                turn.CheckCoins("a skin");
            }
            buying = nullptr;
        }
        if (turn.Settings().meta && (!boughtForCoins || !boughtForAd)) {
            for (Ref<SkinItem> item : shop->node->GetAllInChildren<SkinItem>()) {
                if (!item->coinBg || !item->coinBg->node->IsShown() || !item->coinBg->IsInteractable())
                    continue;
                const bool forAd = item->isAds;
                if (forAd ? boughtForAd : boughtForCoins) continue;
                if (!forAd && !item->GetUnlockCoin()) continue;
                const int shown = ShownNumber(*item->coinText);
                if (turn.Tap(item->coinBg->node, forAd ? "an ad skin's button" : "a skin's price")) {
                    buying = item;
                    price = shown;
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
    Ref<SkinItem> buying;
    int price = 0;
    bool boughtForCoins = false;
    bool boughtForAd = false;
};

const PlayerRegistration<SkinShopPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
