#pragma once

#include "platform/particles/particle_system.h"
#include "platform/render/material.h"

namespace bauble {

// On a bottle's model: how the glass piece cut from it looks, and how the later glass steps treat it.
class BrokenBottle : public Component {
public:
    OptionalAsset<Material> JewelPieceMaterial;
    OptionalAsset<Material> JewelPolishMaterial;
    OptionalRef<ParticleSystem> PolishParticle;
    Color LaserParticleColor = WHITE;

    COPIED_FIELDS(Component, JewelPieceMaterial, JewelPolishMaterial, PolishParticle, LaserParticleColor)
};

}  // namespace bauble
