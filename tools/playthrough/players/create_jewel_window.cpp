// The glass necklace's step window shows over the bottle choice, the break, the laser and the polish, so it
// plays whichever of them runs.
#include "steps/glass/create_jewel_window.h"
#include "playthrough/players/glass_play.h"

namespace bauble::playthrough {
namespace {

class CreateJewelWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "glass window"; }
    Ref<Node> Find() const override { return FirstShown<CreateJewelWindow>(); }
    void Play(Turn& turn, Ref<Node>) override { glass::PlayShownStep(turn); }
};

const PlayerRegistration<CreateJewelWindowPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
