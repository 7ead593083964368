// Hands the finished ring to a customer in "EndingShow", who is delighted with it and then, in a second
// showing, is not.
#pragma once

#include "steps/stage/rehearsal.h"

namespace bauble {

class EndingShowRehearsal : public Rehearsal {
public:
    static constexpr const char* SCENE = "Scenes/Rehearsals/EndingShow";

    // Templates of the customer and of the jewel.
    std::string customerKey;
    std::string jewelKey;

    COPIED_FIELDS(Rehearsal, customerKey, jewelKey)

protected:
    Routine play() override;
};

}  // namespace bauble
