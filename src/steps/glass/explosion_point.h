#pragma once

#include "platform/physics/collider.h"

namespace bauble {

// One blow's reach on a bottle: the shards on the layer Bottle within its box fly off, away from its centre.
class ExplosionPoint : public Component {
public:
    // What a shard weighs, so that a push reads the same on every bottle.
    static constexpr float SHARD_MASS = 0.005f;

    // The push at the centre, in kilograms times units a second, given at once whatever the frame's length;
    // it falls off to nothing at `radius`.
    float force = 0;
    float radius = 0;

    COPIED_FIELDS(Component, force, radius)

    // Sets free and pushes away what lies in the box; those shards leave the layer Bottle, so that neither
    // the hammer nor a later blow takes them again.
    void Explode();

protected:
    void Awake() override { boxCollider = node->Get<BoxCollider>(); }

private:
    Ref<BoxCollider> boxCollider;
};

}  // namespace bauble
