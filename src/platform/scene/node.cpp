/*
 * Holds the scene tree and the poses of its nodes. Changes of switch, parent or scene end in
 * Lifecycle::Refresh, which tells the components. Setters write the local pose and mark the
 * subtree's world pose stale; it is worked out again, ancestors first, when next read. A move to
 * another parent or scene goes unlink, then link, because siblings() finds the list to leave from
 * the parent and scene that link overwrites.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/lifecycle.h"

namespace bauble {
namespace {

// Zero stays zero, so that a node scaled to nothing has a finite inverse.
Vec3 Reciprocal(Vec3 scale) {
    // The limit also keeps tiny scales finite: 1 / 1e-39 would overflow a float to infinity.
    const auto reciprocal = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 0; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

void CollectSubtree(Ref<Node> node, Search search, std::vector<Ref<Node>>& nodes) {
    nodes.push_back(node);
    for (Ref<Node> child : node->Children()) {
        if (search == Search::All || child->IsActiveSelf()) CollectSubtree(child, search, nodes);
    }
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

// Defined here, where Component is complete, as the node's unique_ptrs need that to delete their
// components.
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node* node = new Node(std::move(name));
    if (parent) node->layer = parent->layer;
    node->link(parent.Get(), &Scenes::ForNewRoots());
    Lifecycle::Refresh(*node);
    return node;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) { return Lifecycle::Copy(*original, parent); }

void Node::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Lifecycle::Refresh(*this);
}

void Node::Destroy() {
    if (std::exchange(destroyCalled, true)) return;
    Lifecycle::QueueDestroy(*this);
    // Only marks the subtree as doomed; active stays as it is, so components run on until the
    // queue is worked off.
    Lifecycle::Refresh(*this);
}

void Node::KeepAcrossScenes() {
    // Made a root first, since only roots have a scene to compare and replace.
    SetParent(nullptr);
    if (scene == &Scenes::Persistent()) return;
    unlink();
    link(nullptr, &Scenes::Persistent());
    Lifecycle::Refresh(*this);
}

Component* Node::addAsleep(ComponentFactory factory) {
    Component* component = components.emplace_back(factory()).get();
    component->node = this;
    component->factory = factory;
    return component;
}

Component* Node::add(ComponentFactory factory) {
    Component* component = addAsleep(factory);
    Lifecycle::Sync(*component);
    return component;
}

std::vector<Ref<Node>>& Node::siblings() const { return parent ? parent->children : scene->roots; }

void Node::link(Node* newParent, Scene* newScene) {
    parent = newParent;
    scene = newParent ? nullptr : newScene;
    siblings().push_back(this);
    invalidateWorld();
}

void Node::unlink() { std::erase(siblings(), this); }

Ref<Node> Node::Root() const { return parent ? parent->Root() : Ref<Node>::FromId(Id()); }

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(this))
        throw std::logic_error(Path() + " cannot be its own ancestor");

    // Read before the move, while the old ancestors still give the world pose and the old root
    // still names the scene.
    const Mat4 world = LocalToWorld();
    const Quat rotation = Rotation();
    Scene* oldScene = Root()->scene;
    unlink();
    link(newParent.Get(), oldScene);
    if (keep == Keep::World) {
        // The old world pose seen from the new parent. Undoing the rotation leaves the scale on
        // the diagonal; any skew beside it is dropped. An unrotated node at x 14 with world scale
        // 1, put under an unrotated parent at x 10 with scale 2, gets local x 2 and scale 0.5.
        const Mat4 local = parent ? parent->WorldToLocal() * world : world;
        localPosition = local[3];
        localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(localRotation)) * glm::mat3(local);
        localScale = {stretch[0].x, stretch[1].y, stretch[2].z};
    }
    ForEach<Component>([keep](Component& component) { component.OnParentChanged(keep); });
    Lifecycle::Refresh(*this);
}

bool Node::IsChildOf(Ref<Node> ancestor) const {
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

int Node::SiblingIndex() const {
    const auto& all = siblings();
    return static_cast<int>(std::find(all.begin(), all.end(), this) - all.begin());
}

void Node::SetSiblingIndex(int index) {
    // Taken out first, so the index counts among the others: A moved to 1 in A, B, C gives B, A,
    // C.
    unlink();
    auto& others = siblings();
    others.insert(others.begin() + std::clamp(index, 0, static_cast<int>(others.size())), this);
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Ref<Node> child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // When this child has no such descendant the search goes on, as a later sibling may have
        // the same name.
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

std::vector<Ref<Node>> Node::Subtree(Search search) const {
    std::vector<Ref<Node>> nodes;
    CollectSubtree(Ref<Node>::FromId(Id()), search, nodes);
    return nodes;
}

void Node::SetLocalPosition(Vec3 position) {
    localPosition = position;
    invalidateWorld();
}

void Node::SetLocalRotation(const Quat& rotation) {
    localRotation = glm::normalize(rotation);
    invalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    invalidateWorld();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // A half turn about y through (1, 0, 0) takes a node at (2, 0, 0) to the origin: its offset
    // (1, 0, 0) becomes (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// A stale node has only stale descendants, so the walk can stop at it.
void Node::invalidateWorld() {
    if (std::exchange(worldIsStale, true)) return;
    for (Ref<Node> child : children) child->invalidateWorld();
}

void Node::refreshWorld() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // LocalToWorld refreshes the parent if needed, so its worldRotation can be read directly
        // on the next line.
        worldMatrix = parent->LocalToWorld() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    worldIsStale = false;
}

const Mat4& Node::LocalToWorld() const {
    if (worldIsStale) refreshWorld();
    return worldMatrix;
}

Quat Node::Rotation() const {
    if (worldIsStale) refreshWorld();
    return worldRotation;
}

Vec3 Node::WorldScale() const {
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

Mat4 Node::WorldToLocal() const {
    const Quat back = glm::conjugate(localRotation);
    // Undoes the local steps in reverse: move and turn back, then unscale. The parent's inverse is
    // applied before these.
    const Mat4 fromParent =
        Compose({}, {}, Reciprocal(localScale)) * Compose(back * -localPosition, back, ONE);
    return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

}  // namespace bauble
