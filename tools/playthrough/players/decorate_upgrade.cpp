// The decoration upgrades: with --meta, every line that can be raised, one at a time with its effect, and a
// drag to look around; back to the counter either way.
#include "playthrough/player.h"
#include "progression/upgrades/decorate_upgrade_control.h"

namespace bauble::playthrough {
namespace {

// Waited out twice: when a screen is first seen, before its rows are read, and again after the tap
// on the back button.
constexpr float FLIGHT_SECONDS = 1.2f;
constexpr float UPGRADE_SECONDS = 1.5f;

class DecorateUpgradePlayer : public Player {
public:
    std::string_view Name() const override { return "decoration upgrades"; }

    Ref<Node> Find() const override {
        // The node can be up while its Panel is hidden; that counts as not found, so Play is not
        // offered a screen without its panel.
        const Ref<Node> screen = FirstShown<DecorateUpgradeControl>();
        return screen && screen->Find("Panel")->IsShown() ? screen : nullptr;
    }

    void Play(Turn& turn, Ref<Node> screen) override {
        if (seen != screen) {
            seen = screen;
            looked = false;
            turn.Wait(FLIGHT_SECONDS);
            return;
        }
        const Ref<DecorateUpgradeControl> upgrades = screen->Get<DecorateUpgradeControl>();
        if (turn.Settings().meta) {
            if (!looked) {
                // Set before the press point is sought, so a panel that offers none is not tried
                // again and the same turn goes on to the rows.
                looked = true;
                if (const std::optional<Vec2> from = PointerEvents::PressPoint(upgrades->m_dragPanel->node)) {
                    turn.Hand().Drag(*from, *from + Vec2(-120, 0), 0.4f);
                    turn.Wait(0.5f);
                    return;
                }
            }
            for (Ref<DecorateUpgradeItem> row : upgrades->m_upgradeItems) {
                // Rows without a shown price are passed over. The first one with a price ends the
                // turn, tapped or not, so the next turn searches from the top again.
                if (!row->m_coinUnit->IsShown()) continue;
                // Read before the tap, since the upgrade may change the label.
                const int price = ShownNumber(*row->m_coinCount);
                if (turn.Tap(row->m_coinButton->node, "an upgrade's price")) {
                    turn.Spent(price);
                    turn.Wait(UPGRADE_SECONDS);
                    turn.CheckCoins("an upgrade");
                }
                return;
            }
        }
        turn.Tap(upgrades->m_backButton->node, "the back button");
        turn.Wait(FLIGHT_SECONDS);
    }

private:
    Ref<Node> seen;
    bool looked = false;
};

const PlayerRegistration<DecorateUpgradePlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
