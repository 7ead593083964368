// The states that every animator of the hand-over show shares: it waits; "Type", "Win" and "AnimationIndex"
// pick one of the variants, whose first clip plays while the show looks the jewel over; a "Type" of -1 then
// moves on to that variant's reaction. "Type" is -1 until it is set.
#pragma once

#include <functional>

#include "platform/animation/animator_controller.h"

namespace bauble::stage {

// Given the kind of jewel, the mood and the variant, and whether it is the reaction or the look before it.
using HandOverClip = std::function<Asset<AnimationClip>(int type, bool win, int variant, bool reacting)>;

// The first state waits with `waiting`.
Asset<AnimatorController> HandOverController(Asset<AnimationClip> waiting, const HandOverClip& clip);

}  // namespace bauble::stage
