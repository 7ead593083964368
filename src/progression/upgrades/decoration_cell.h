#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"

namespace bauble {

// The entrance of one piece of the shop's furniture: a sound, its animation and a burst of particles below.
class DecorationCell : public Component {
public:
    static constexpr float ANIMATION_SECONDS = 1.1f;

    OptionalRef<Animator> m_animator;
    std::vector<Ref<ParticleSystem>> m_showEffects;

    // Adds one to the item, its animation off and its particles hidden.
    static Ref<DecorationCell> AddComponent(Ref<Node> item);
    // Shows the item with its entrance, unless it shows already.
    void PlayEffect();
};

}  // namespace bauble
