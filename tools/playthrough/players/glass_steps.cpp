// The glass necklace's steps, for the moments when their window does not show: the break before its window
// comes, and the placement, which has none.
#include "playthrough/players/glass_play.h"
#include "steps/glass/break_bottle_step.h"
#include "steps/glass/laser_cut_step.h"
#include "steps/glass/place_jewel_step.h"
#include "steps/glass/polish_jewel_step.h"

namespace bauble::playthrough {
namespace {

// Step decides only when the player is found; what it does comes from the function passed in. The
// class keeps no progress of its own, since the glass functions hold that between turns.
template <class Step>
class GlassStepPlayer : public Player {
public:
    GlassStepPlayer(std::string_view name, void (*play)(Turn&, Ref<Node>)) : name(name), play(play) {}
    std::string_view Name() const override { return name; }
    Ref<Node> Find() const override { return FirstShown<Step>(); }
    void Play(Turn& turn, Ref<Node> screen) override { play(turn, screen); }

private:
    // A view, not a copy, so the text must outlive the player; the string literals passed below
    // do.
    std::string_view name;
    void (*play)(Turn&, Ref<Node>);
};

// Registration is given a type and a rank, with no place for a name or a function. Each of these
// small types supplies them through a default constructor.
struct BreakPlayer : GlassStepPlayer<BreakBottleStep> {
    BreakPlayer() : GlassStepPlayer("break step", glass::BreakBottle) {}
};
struct LaserPlayer : GlassStepPlayer<LaserCutStep> {
    LaserPlayer() : GlassStepPlayer("laser step", glass::LaserCut) {}
};
struct PolishPlayer : GlassStepPlayer<PolishJewelStep> {
    PolishPlayer() : GlassStepPlayer("polish step", glass::PolishJewel) {}
};
struct PlacePlayer : GlassStepPlayer<PlaceJewelStep> {
    PlacePlayer() : GlassStepPlayer("placement step", glass::PlaceJewel) {}
};

const PlayerRegistration<BreakPlayer> breakPlayer(Rank::Steps);
const PlayerRegistration<LaserPlayer> laserPlayer(Rank::Steps);
const PlayerRegistration<PolishPlayer> polishPlayer(Rank::Steps);
// The placement's only way in, as PlayShownStep does not cover it.
const PlayerRegistration<PlacePlayer> placePlayer(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
