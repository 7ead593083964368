// Particle effects, each on a new child of `parent`. Under a rectangle they are part of its window, and
// elsewhere of the world. `radius` is about how far they reach, in the parent's units.
#pragma once

#include "platform/particles/particle_system.h"

namespace bauble::kit {

// Shows the sprite with this key, or plain squares for none, and emits nothing yet.
Ref<ParticleSystem> AddParticles(Ref<Node> parent, std::string name, std::string_view spriteKey);

// One burst for each Play.
Ref<ParticleSystem> AddSparkles(Ref<Node> parent, float radius);
Ref<ParticleSystem> AddConfetti(Ref<Node> parent, float radius);
// They rise for a second after Play.
Ref<ParticleSystem> AddHearts(Ref<Node> parent, float radius);
// Glints that come and go for as long as the node is shown.
Ref<ParticleSystem> AddTwinkles(Ref<Node> parent, float radius);

}  // namespace bauble::kit
