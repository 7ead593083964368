// The choice of the day's jewel: --mechanic whenever it is unlocked, otherwise each unlocked one in turn,
// day by day. A bottle whose ad brought no reward is not asked for again on that screen.
#include "playthrough/player.h"
#include "progression/flow/choose_mechanic_window.h"

namespace bauble::playthrough {
namespace {

class ChooseMechanicPlayer : public Player {
public:
    std::string_view Name() const override { return "mechanic choice"; }

    Ref<Node> Find() const override { return MainWindowShown<ChooseMechanicWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<ChooseMechanicWindow> choice = screen->Get<ChooseMechanicWindow>();
        if (screen != lastScreen) {
            lastScreen = screen;
            adsTried = 0;
        }
        const std::pair<MechanicType, Ref<UnlockAnimationButton>> cards[] = {
            {MechanicType::Nut, choice->unlockNutButton},
            {MechanicType::Spoon, choice->unlockSpoonButton},
            {MechanicType::Bottle, choice->unlockBottleButton}};
        std::vector<std::pair<MechanicType, Ref<UnlockAnimationButton>>> open;
        for (const auto& card : cards) {
            const bool adGaveNothing = card.first == MechanicType::Bottle && adsTried > 0;
            if (!card.second->IsLocked() && !adGaveNothing) open.push_back(card);
        }
        if (open.empty()) {
            turn.WaitFor("a mechanic that is unlocked");
            return;
        }
        const std::optional<MechanicType> wanted = turn.Settings().mechanic;
        auto pick =
            std::ranges::find(open, wanted, [](const auto& card) { return std::optional(card.first); });
        if (pick == open.end()) pick = open.begin() + std::max(turn.Level(), 0) % std::ssize(open);

        const bool costsAd = pick->first == MechanicType::Bottle && choice->BottleNeedsAd();
        if (turn.Tap(pick->second->node, "the card of the chosen mechanic") && costsAd) ++adsTried;
    }

private:
    Ref<Node> lastScreen;
    int adsTried = 0;
};

const PlayerRegistration<ChooseMechanicPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
