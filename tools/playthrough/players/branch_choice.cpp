// The two branch choices of a ring: the branch that --paint or --finish asks for whenever it is unlocked,
// else each unlocked one in turn, day by day.
#include "playthrough/player.h"
#include "steps/choice/choose_color_paint_window.h"
#include "steps/choice/choose_decoration_window.h"

namespace bauble::playthrough {
namespace {

struct Branch {
    // As the command line names it.
    std::string_view name;
    Ref<Button> button;
};

void PlayBranch(Turn& turn, std::span<const Branch> branches, std::string_view wanted) {
    std::vector<Branch> open;
    for (const Branch& branch : branches) {
        if (branch.button->IsInteractable()) open.push_back(branch);
    }
    // With nothing open the remainder below would divide by zero, so this must return first.
    if (open.empty()) {
        turn.WaitFor("a branch that is unlocked");
        return;
    }
    // Searches only the open ones, so a wanted branch that is locked is not found, just as when
    // none was asked for, and the turn by day decides.
    auto pick = std::ranges::find(open, wanted, &Branch::name);
    // With both open, level 3 gives 3 % 2 = 1, the second card; with one open the index is 0
    // whatever the level. Level is -1 before the first has loaded, and a negative remainder would
    // point before the start.
    if (pick == open.end()) pick = open.begin() + std::max(turn.Level(), 0) % std::ssize(open);
    turn.Tap(pick->button->node, "the card of the chosen branch");
}

class ChooseColorPaintPlayer : public Player {
public:
    std::string_view Name() const override { return "paint choice"; }

    Ref<Node> Find() const override { return FirstShown<ChooseColorPaintWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<ChooseColorPaintWindow> window = screen->Get<ChooseColorPaintWindow>();
        // These names must stay the words that ParseOptions accepts for --paint, or the search
        // would miss and the option would do nothing.
        const Branch branches[] = {{"spray", window->sprayButton->button},
                                   {"marble", window->marbleButton->button}};
        PlayBranch(turn, branches, turn.Settings().paint);
    }
};

class ChooseDecorationPlayer : public Player {
public:
    std::string_view Name() const override { return "finish choice"; }

    Ref<Node> Find() const override { return FirstShown<ChooseDecorationWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<ChooseDecorationWindow> window = screen->Get<ChooseDecorationWindow>();
        const Branch branches[] = {{"holder", window->holderButton},
                                   {"decoration", window->decorationButton}};
        PlayBranch(turn, branches, turn.Settings().finish);
    }
};

const PlayerRegistration<ChooseColorPaintPlayer> paint(Rank::Windows);
const PlayerRegistration<ChooseDecorationPlayer> finish(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
