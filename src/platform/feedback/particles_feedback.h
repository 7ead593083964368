#pragma once

#include "platform/feedback/feedback_player.h"
#include "platform/particles/particle_system.h"

namespace bauble {

// Plays a particle system, with those below it; stopping lets the particles in the air live on.
class ParticlesFeedback : public Feedback {
public:
    Ref<ParticleSystem> particles;

    void Play() override { particles->Play(); }
    void Stop() override { particles->Stop(); }
    bool IsPlaying() const override { return particles->IsEmitting(); }

    COPIED_FIELDS(Feedback, particles)
};

}  // namespace bauble
