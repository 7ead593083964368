// A figure's whole bearing at one moment, in terms that are easy to author.
#pragma once

#include "content/progression/customers/skeleton.h"

namespace bauble {
class Pose;
}

namespace bauble::people {

// About the feet of the upright figure, with x outwards: the same reach suits either arm. By default it
// hangs.
struct Reach {
    Vec3 wrist{0.29f, 0.665f, 0.05f};
    // Where the fingers point, and where the back of the hand and the elbow face.
    Vec3 fingers{0.45f, -1, 0.1f};
    Vec3 back{0.7f, 0, 0.7f};
    Vec3 elbow{0.7f, -0.5f, -0.4f};
    float handScale = 1;
};

struct Stance {
    // The whole figure's height off the floor, and its turn to the right.
    float hop = 0;
    float spin = 0;
    // Euler angles.
    Vec3 body;
    Vec3 head;
    // From -1, out, to 1, in.
    float breath = 0;
    Reach left;
    Reach right;
    // How far each leg is swung forward.
    float leftLeg = 0;
    float rightLeg = 0;
    Mood mood = Mood::Content;
    float eyesOpen = 1;

    void WriteTo(Pose& pose) const;
};

}  // namespace bauble::people
