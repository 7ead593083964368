// Hands the finished ring over in "Delivery" four times: a proposal that she accepts and one that she turns
// down, then a girl alone who is delighted with it and one who is not. The level's HUD is up, as in a level.
#pragma once

#include "steps/stage/rehearsal.h"

namespace bauble {

class DeliveryRehearsal : public Rehearsal {
public:
    static constexpr const char* SCENE = "Scenes/Rehearsals/Delivery";
    // The last shot of each version is held this long before the next begins.
    static constexpr float HOLD_SECONDS = 0.5f;

    std::string jewelKey;

    COPIED_FIELDS(Rehearsal, jewelKey)

protected:
    Routine play() override;
};

}  // namespace bauble
