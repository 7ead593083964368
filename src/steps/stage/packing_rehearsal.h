// Shows the finished ring as a ring level ends, then packs it, with the level's HUD up.
#pragma once

#include "steps/stage/rehearsal.h"

namespace bauble {

class PackingRehearsal : public Rehearsal {
public:
    static constexpr const char* SCENE = "Scenes/Rehearsals/Packing";

    std::string jewelKey;
    // Where the step before the show leaves the main camera, and the ring.
    Vec3 cameraPosition;
    Vec3 cameraAngles;
    float fieldOfView = 20;
    Vec3 jewelPosition;

    COPIED_FIELDS(Rehearsal, jewelKey, cameraPosition, cameraAngles, fieldOfView, jewelPosition)

protected:
    Routine play() override;
};

}  // namespace bauble
