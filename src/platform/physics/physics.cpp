/*
 * Keeps the engine's bodies and colliders in step with the scene, answers queries and reports
 * touches. Simulate places everything, steps the engine, writes the moved poses back to the nodes,
 * places again and then compares the touches found with those of the last run to tell listeners of
 * enter, stay and exit. Queries also place everything first, so they see changes made since the
 * last simulation. Each Rigidbody remembers the pose last exchanged with the engine, which is how
 * a move made by the scene is told from one made by the simulation.
 */
#include "platform/physics/physics.h"

#include <map>

#include "platform/backend/physics_world.h"
#include "platform/base/time.h"
#include "platform/physics/physics_sync.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// The longest step of the motion: a longer frame takes several. A thing a centimetre across comes to rest on
// another only with steps this short.
constexpr float MAX_STEP = 1.f / 240;

// A doomed node may still be active, so both are asked.
bool IsPresent(const Component& component) {
    return component.IsActiveAndEnabled() && !component.node->IsDoomed();
}

// One pair of colliders that touch, with the contacts as the first hears of them.
struct Touching {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
    std::vector<ContactPoint> contacts;
};
using PairKey = std::pair<ObjectId, ObjectId>;

// The pairs found by the last Report, which the next one compares with. The lower id comes first
// in a key, so a pair has one key whichever way round the engine names it.
std::map<PairKey, Touching> touching;

// Calls `hear` on each listener of that kind on the collider's node that may hear of it.
template <class Listener, class Hear>
void Tell(Ref<Collider> collider, Hear&& hear) {
    // An earlier callback of the same report may have destroyed or hidden the collider's node, so
    // this is asked at delivery.
    if (!collider || collider->node->IsDoomed() || !collider->node->IsActive()) return;
    const Ref<Node> node = collider->node;
    // Listeners are gathered before the first call, because a callback may add or remove
    // components of this node. Each is checked again just before its turn.
    std::vector<Ref<Component>> listeners;
    node->ForEach<Component>([&](Component& component) {
        if (dynamic_cast<Listener*>(&component)) listeners.push_back(&component);
    });
    for (Ref<Component> listener : listeners) {
        if (!listener || !IsPresent(*listener)) continue;
        Faults::Guard("a physics callback", [&] { hear(dynamic_cast<Listener&>(*listener)); });
    }
}

Collision Seen(const Touching& pair, bool byFirst) {
    const Ref<Collider> other = byFirst ? pair.second : pair.first;
    const Ref<Collider> self = byFirst ? pair.first : pair.second;
    Collision collision{.collider = other, .rigidbody = other ? other->AttachedRigidbody() : nullptr};
    for (ContactPoint contact : pair.contacts) {
        // Contacts are stored as the first collider hears of them, so the second gets the opposite
        // normal.
        if (!byFirst) contact.normal = -contact.normal;
        collision.contacts.push_back(contact);
    }
    const auto velocity = [](Ref<Collider> collider) {
        const Ref<Rigidbody> body = collider ? collider->AttachedRigidbody() : nullptr;
        return body ? PhysicsSync::VelocityBefore(*body) : Vec3();
    };
    // The other's velocity as seen from this side: if self moved at 3 along x towards a resting
    // collider, it is -3 along x. A collider without a body counts as at rest. The velocities are
    // those from before the step, as the impact has already changed the current ones.
    collision.relativeVelocity = velocity(other) - velocity(self);
    return collision;
}

enum class Phase { Enter, Stay, Exit };

void Deliver(const Touching& pair, Phase phase) {
    if (pair.isTrigger) {
        const auto call = [phase](TriggerListener& listener, Ref<Collider> other) {
            if (phase == Phase::Enter) listener.OnTriggerEnter(other);
            if (phase == Phase::Stay) listener.OnTriggerStay(other);
            if (phase == Phase::Exit) listener.OnTriggerExit(other);
        };
        Tell<TriggerListener>(pair.first, [&](TriggerListener& listener) { call(listener, pair.second); });
        Tell<TriggerListener>(pair.second, [&](TriggerListener& listener) { call(listener, pair.first); });
        return;
    }
    // Each side gets its own Collision, with the other collider and the normals turned its way.
    for (const bool byFirst : {true, false}) {
        const Collision collision = Seen(pair, byFirst);
        Tell<CollisionListener>(byFirst ? pair.first : pair.second, [&](CollisionListener& listener) {
            if (phase == Phase::Enter) listener.OnCollisionEnter(collision);
            if (phase == Phase::Stay) listener.OnCollisionStay(collision);
            if (phase == Phase::Exit) listener.OnCollisionExit(collision);
        });
    }
}

// Compares the touches with the last frame's and tells the listeners, once the set is up to date, so that
// what they do to the scene cannot disturb it.
void Report(const std::vector<PhysicsWorld::Touch>& found) {
    std::map<PairKey, Touching> now;
    for (const PhysicsWorld::Touch& touch : found) {
        const bool inOrder = touch.first->Id() < touch.second->Id();
        // One trigger makes the whole pair a trigger pair, so neither side gets collision
        // callbacks for it.
        Touching pair{.first = inOrder ? touch.first : touch.second,
                      .second = inOrder ? touch.second : touch.first,
                      .isTrigger = touch.first->isTrigger || touch.second->isTrigger};
        for (ContactPoint contact : touch.contacts) {
            // Swapping the colliders swaps the point of view, so the normal turns with them.
            if (!inOrder) contact.normal = -contact.normal;
            pair.contacts.push_back(contact);
        }
        now.emplace(PairKey{pair.first.Id(), pair.second.Id()}, std::move(pair));
    }
    std::vector<std::pair<Touching, Phase>> news;
    news.reserve(now.size());
    // The pairs are copied into the news before `now` is moved away, and delivery reads only these
    // copies.
    for (const auto& [key, pair] : now)
        news.emplace_back(pair, touching.contains(key) ? Phase::Stay : Phase::Enter);
    for (const auto& [key, pair] : touching) {
        // What touched last time and is not found now has ended. Its old contacts no longer hold,
        // so the exit carries none.
        if (!now.contains(key))
            news.emplace_back(Touching{pair.first, pair.second, pair.isTrigger, {}}, Phase::Exit);
    }
    touching = std::move(now);
    for (const auto& [pair, phase] : news) Deliver(pair, phase);
}

// The corners of a mesh collider's triangle in the world.
std::array<Vec3, 3> Corners(const Collider& collider, int triangle) {
    // The shape is a temporary, but a MeshCollider holds its own share of the triangles, which
    // keeps this reference alive.
    const auto& mesh = *collider.Shape().mesh;
    const Mat4& toWorld = collider.node->LocalToWorld();
    std::array<Vec3, 3> corners;
    for (int k = 0; k < 3; ++k) corners[k] = toWorld * Vec4(mesh.vertices[mesh.indices[3 * triangle + k]], 1);
    return corners;
}

// Where on its triangle a hit on a mesh lies, and the surface's own normal there.
void Describe(RaycastHit& hit) {
    const auto& mesh = *hit.collider->Shape().mesh;
    const auto [a, b, c] = Corners(*hit.collider, hit.triangleIndex);
    // The length of `across` is twice the triangle's area, and `area` is that length squared. A
    // triangle without area has no normal or weights, so its hit keeps what the engine gave.
    const Vec3 across = glm::cross(b - a, c - a);
    const float area = glm::dot(across, across);
    if (area <= 0) return;
    // Each weight is the part of the triangle opposite its corner: u for a, v for b and the rest
    // for c. With a (0,0,0), b (2,0,0), c (0,2,0) and a hit at (0.5,0.5,0), `area` is 16, u is
    // 8/16 and v is 4/16, which leaves 0.25 for c.
    const float u = glm::dot(glm::cross(c - b, hit.point - b), across) / area;
    const float v = glm::dot(glm::cross(a - c, hit.point - c), across) / area;
    hit.barycentricCoordinate = {u, v, 1 - u - v};
    // A mirroring scale reverses the winding of the corners in the world, so the cross product
    // would point out of the back.
    hit.normal =
        Normalized(glm::determinant(glm::mat3(hit.collider->node->LocalToWorld())) < 0 ? -across : across);
    // Texture coordinates are looked up by vertex index, so they are used only when there is one
    // for each vertex.
    if (mesh.uv.size() != mesh.vertices.size()) return;
    const uint32_t* corner = &mesh.indices[3 * static_cast<size_t>(hit.triangleIndex)];
    hit.textureCoord = mesh.uv[corner[0]] * hit.barycentricCoordinate.x +
                       mesh.uv[corner[1]] * hit.barycentricCoordinate.y +
                       mesh.uv[corner[2]] * hit.barycentricCoordinate.z;
}

// The colliders in the world that a query with this mask sees.
template <class Visit>
void ForEachSeen(LayerMask mask, Physics::Triggers triggers, Visit&& visit) {
    PhysicsSync::All();
    for (Collider* collider : Roster<Collider>::Members()) {
        const PhysicsProxy* proxy = PhysicsSync::ProxyOf(*collider);
        if (!proxy || !mask.Has(collider->node->layer)) continue;
        if (collider->isTrigger && triggers == Physics::Triggers::Ignore) continue;
        visit(*collider, *proxy);
    }
}

}  // namespace

void PhysicsSync::All() {
    // Placing a collider also places its own body, but a body without a collider is reached only
    // by this loop.
    for (Rigidbody* body : Roster<Rigidbody>::Members()) Place(*body);
    for (Collider* collider : Roster<Collider>::Members()) Place(*collider);
}

// Brings the collider's proxy up to date with the scene, or drops it when the collider is not
// present. Returns whether the engine has a shape for it; on false, GetBounds and ClosestPoint
// fall back to their answers for a collider outside the world.
bool PhysicsSync::Place(Collider& collider) {
    if (!IsPresent(collider)) {
        collider.proxy.reset();
        return false;
    }
    if (!collider.proxy) collider.proxy = PhysicsWorld::CreateProxy(collider);
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    // The body goes first, because the update below hands its engine side to the collider.
    PhysicsBody* engineBody = body ? Place(*body) : nullptr;
    const Node& node = *collider.node;
    bool listens = false;
    node.ForEach<Component>([&](Component& component) {
        listens = listens || dynamic_cast<TriggerListener*>(&component) ||
                  dynamic_cast<CollisionListener*>(&component);
    });
    PhysicsWorld::Update(*collider.proxy, collider.Shape(), node.WorldScale(), node.Position(),
                         node.Rotation(), collider.isTrigger, engineBody, listens);
    return PhysicsWorld::HasShape(*collider.proxy);
}

PhysicsBody* PhysicsSync::Place(Rigidbody& rigidbody) {
    if (!IsPresent(rigidbody)) {
        Release(rigidbody);
        return nullptr;
    }
    const Node& node = *rigidbody.node;
    const Vec3 position = node.Position();
    const Quat rotation = node.Rotation();
    // True when the scene moved the node since the last exchange. WriteBack records the poses that
    // it sets, so motion from the simulation does not count as such a move.
    bool place = position != rigidbody.knownPosition || rotation != rigidbody.knownRotation;
    if (!rigidbody.body) {
        rigidbody.body = PhysicsWorld::CreateBody(rigidbody);
        // A new engine body starts with the velocities kept in the component, among them those
        // that Release saved, so disabling and enabling a body does not stop it.
        PhysicsWorld::SetVelocity(*rigidbody.body, rigidbody.velocity);
        PhysicsWorld::SetAngularVelocity(*rigidbody.body, rigidbody.angularVelocity);
        place = true;
    }
    PhysicsWorld::Update(*rigidbody.body, rigidbody.mass, rigidbody.isKinematic, rigidbody.useGravity,
                         position, rotation, place);
    rigidbody.knownPosition = position;
    rigidbody.knownRotation = rotation;
    return rigidbody.body.get();
}

void PhysicsSync::Release(Rigidbody& rigidbody) {
    if (!rigidbody.body) return;
    // The velocities live in the engine body and must be read before it goes.
    rigidbody.velocity = PhysicsWorld::GetVelocity(*rigidbody.body);
    rigidbody.angularVelocity = PhysicsWorld::GetAngularVelocity(*rigidbody.body);
    rigidbody.body.reset();
}

void PhysicsSync::WriteBack() {
    for (Rigidbody* rigidbody : Roster<Rigidbody>::Members()) {
        if (!rigidbody->body || !PhysicsWorld::IsDynamic(*rigidbody->body)) continue;
        Vec3 position;
        Quat rotation;
        PhysicsWorld::GetPose(*rigidbody->body, position, rotation);
        Node& node = *rigidbody->node;
        // A body that did not move leaves its node untouched.
        if (position == rigidbody->knownPosition && rotation == rigidbody->knownRotation) continue;
        node.SetPosition(position);
        node.SetRotation(rotation);
        // Read back from the node rather than copied, because going through the parents'
        // transforms may round the pose. Otherwise the next Place could take the difference for a
        // move by the scene.
        rigidbody->knownPosition = node.Position();
        rigidbody->knownRotation = node.Rotation();
    }
}

// Must run before the step, whose impacts change the velocities. Seen reads them when it reports
// collisions.
void PhysicsSync::RememberVelocities() {
    for (Rigidbody* rigidbody : Roster<Rigidbody>::Members())
        rigidbody->velocityBefore = rigidbody->Velocity();
}

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(ray.direction);
    // Written as negations so that NaN is turned away too, along with zero and negative values.
    if (!(length > 0) || !(maxDistance > 0)) return hits;
    // With a unit direction, distances are in world units: a direction of (0,0,5) and a maximum of
    // 10 reach 10 units, not 50.
    const Ray unit{ray.origin, ray.direction / length};
    ForEachSeen(mask, triggers, [&](Collider& collider, const PhysicsProxy& proxy) {
        const std::optional<PhysicsWorld::Hit> found = PhysicsWorld::Raycast(proxy, unit, maxDistance);
        if (!found) return;
        RaycastHit hit{.point = found->point,
                       .normal = found->normal,
                       .distance = found->distance,
                       .collider = &collider,
                       .triangleIndex = found->triangleIndex};
        if (hit.triangleIndex >= 0) Describe(hit);
        hits.push_back(hit);
    });
    // Hits at the same distance keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // Gathers and sorts all hits to take the nearest, so it costs as much as RaycastAll.
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, const Quat& orientation, LayerMask mask,
                                      Triggers triggers) {
    std::vector<Ref<Collider>> found;
    ForEachSeen(mask, triggers, [&](Collider& collider, const PhysicsProxy& proxy) {
        if (PhysicsWorld::OverlapsBox(proxy, center, halfExtents, orientation)) found.push_back(&collider);
    });
    return found;
}

void Simulate() {
    const float delta = Time::Delta();
    // While time stands still nothing is reported either, not even a stay, and the known touches
    // wait for the next run.
    if (delta <= 0) return;
    PhysicsSync::All();
    PhysicsSync::RememberVelocities();
    // Rounds up so that no step is longer than MAX_STEP: a frame of 0.01 s is 2.4 of them and asks
    // for 3.
    const int steps = static_cast<int>(std::ceil(delta / MAX_STEP));
    PhysicsWorld::Step(delta, steps, GRAVITY);
    PhysicsSync::WriteBack();
    // Colliders on nodes below a moved body follow only through their nodes, so they are placed
    // again before touches are looked for.
    PhysicsSync::All();
    Report(PhysicsWorld::FindTouches());
}

}  // namespace Physics
}  // namespace bauble
