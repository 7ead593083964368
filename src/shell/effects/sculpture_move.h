#pragma once

#include "platform/particles/particle_system.h"

namespace bauble {

// While `isPlay` is set, its node slides to and fro along its own x axis, `movePos` either side of where it
// started, beginning to the left. Stopped, it keeps its place and its way.
class SculptureMove : public Component {
public:
    float movePos = 0;
    // World units a second.
    float speed = 0;
    OptionalRef<ParticleSystem> particleSystem;
    bool isPlay = false;

    COPIED_FIELDS(Component, movePos, speed, particleSystem, isPlay)

protected:
    void Start() override { initParticlePos = node->LocalPosition(); }

private:
    void Update() override;

    Vec3 initParticlePos;
    bool isRightMove = false;
};

}  // namespace bauble
