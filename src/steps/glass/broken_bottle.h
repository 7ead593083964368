#pragma once

#include <vector>

#include "platform/particles/particle_system.h"
#include "platform/render/material.h"
#include "steps/glass/explosion_point.h"

namespace bauble {

// On a bottle's model: how the glass piece cut from it looks, and where the three blows of the break fall.
// Every renderer under `Model` is a shard: when the bottle starts, each gets a body that stays where it is
// and a collider of its hull, until a blow sets it free. Shards are authored on the layer Bottle.
class BrokenBottle : public Component {
public:
    OptionalAsset<Material> JewelPieceMaterial;
    OptionalAsset<Material> JewelPolishMaterial;
    Color LaserParticleColor = WHITE;
    // One for each blow, in order.
    std::vector<Ref<ExplosionPoint>> ExplosionPoints;
    // Where the hammer stands for each blow.
    std::vector<Ref<Node>> HammerWraps;
    std::vector<Ref<ParticleSystem>> BreakParticles;
    OptionalRef<ParticleSystem> PolishParticle;
    // The shards' root.
    Ref<Node> Model;

    COPIED_FIELDS(Component, JewelPieceMaterial, JewelPolishMaterial, LaserParticleColor, ExplosionPoints,
                  HammerWraps, BreakParticles, PolishParticle, Model)

protected:
    void Start() override;
};

}  // namespace bauble
