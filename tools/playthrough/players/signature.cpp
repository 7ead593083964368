// The engraving: the player types a name, picks a lettering, a different one each day, presses Done and
// holds a finger on the ring until the whole name is cut.
#include "platform/render/screen.h"
#include "playthrough/player.h"
#include "steps/signature/signature_step.h"

namespace bauble::playthrough {
namespace {

// With an accent, which every lettering has.
constexpr const char* NAMES[] = {"Zoé", "Mia", "Léa", "Ava", "Noé"};
// Beyond the time the fill needs, for the frames of a slow run.
constexpr float HOLD_MARGIN = 0.5f;

class SignaturePlayer : public Player {
public:
    std::string_view Name() const override { return "engraving window"; }

    Ref<Node> Find() const override { return FirstShown<SignatureWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<SignatureWindow> window = screen->Get<SignatureWindow>();
        if (window != seen) {
            seen = window;
            fontPicked = false;
        }
        const int day = std::max(turn.Level(), 0);
        const Ref<TextField> field = window->inputField;
        if (field->node->IsShown()) {
            if (field->Value().empty()) {
                if (!field->IsEditing() && !turn.Tap(field->node, "the name's field")) return;
                turn.Hand().Type(NAMES[day % std::size(NAMES)]);
            } else if (!fontPicked && window->fontToggles->IsShown()) {
                const std::vector<Ref<Toggle>> toggles = window->Toggles();
                fontPicked = turn.Tap(toggles[day % toggles.size()]->node, "a lettering");
            } else {
                turn.Tap(window->doneButton->node, "the done button");
            }
            turn.Wait(0.2f);
            return;
        }
        if (!window->slider->node->IsShown()) {
            turn.WaitFor("the engraving to begin");
            turn.Wait(0.1f);
            return;
        }
        const Ref<SignatureStep> step = Scenes::Find<SignatureStep>();
        if (!step) {
            turn.WaitFor("the engraving step");
            return;
        }
        const float seconds = (window->slider->MaxValue() - window->slider->Value()) / step->sculptureSpeed;
        turn.Hand().Hold({0.5f * Screen::Width(), 0.6f * Screen::Height()}, seconds + HOLD_MARGIN);
    }

private:
    Ref<SignatureWindow> seen;
    bool fontPicked = false;
};

const PlayerRegistration<SignaturePlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
