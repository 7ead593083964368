/*
 * Frees the shards that one blow reaches and throws them outwards.
 */
#include "steps/glass/explosion_point.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace bauble {

void ExplosionPoint::Explode() {
    const Bounds bounds = boxCollider->GetBounds();
    // The query takes half sizes: a box 0.4 wide goes in as 0.2.
    const std::vector<Ref<Collider>> found =
        Physics::OverlapBox(bounds.Center(), bounds.Size() * 0.5f, node->Rotation(), {Layer::Bottle});
    for (const Ref<Collider> shard : found) {
        shard->node->layer = Layer::Default;
        const Ref<Rigidbody> body = shard->node->Get<Rigidbody>();
        if (!body) continue;
        body->useGravity = true;
        // Must precede the push, since a kinematic body does not respond to forces.
        body->isKinematic = false;
        body->AddExplosionForce(force, node->Position(), radius, 0, ForceMode::Impulse);
    }
}

}  // namespace bauble
