/*
 * Turns the meshes under the bottle's model into physics shards that hold still until
 * ExplosionPoint::Explode frees them.
 */
#include "steps/glass/broken_bottle.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {

void BrokenBottle::Start() {
    for (const Ref<MeshRenderer> renderer : Model->GetAllInChildren<MeshRenderer>(Search::All)) {
        const Ref<Node> shard = renderer->node;
        // A shard that brings its own body keeps that body's settings, and gets no collider here
        // either.
        if (shard->Get<Rigidbody>()) continue;
        const Ref<Rigidbody> body = shard->Add<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        body->mass = ExplosionPoint::SHARD_MASS;
        const Ref<MeshCollider> collider = shard->Add<MeshCollider>();
        collider->convex = true;
        collider->SetMesh(renderer->mesh);
    }
}

}  // namespace bauble
