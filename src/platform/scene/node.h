#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/layer.h"

namespace bauble {

class Component;
struct Scene;

// Which pose a node keeps when it gets another parent.
enum class Keep { World, Local };
// Whether a search looks at inactive nodes. In a template, or a scene being built, no node is active yet, so
// there it goes by the nodes' own switches.
enum class Search { Active, All };

// A named place in the scene tree that carries components. The tree owns it; everything else holds a Ref.
class Node final : public Object {
public:
    // An active node at its parent's origin and on its parent's layer; without one, a root of the active
    // scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // Components wake, and are enabled or disabled, before this returns.
    void SetActive(bool value);
    // The node's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    // Switched on like all its ancestors, in a running scene.
    bool IsActive() const { return active; }
    // Active and not about to be destroyed: such a node is laid out and drawn.
    bool IsShown() const { return active && !doomed; }

    // Takes effect at the end of the frame, on the children that the node has by then.
    void Destroy();
    // Destroy was called on this node or an ancestor.
    bool IsDoomed() const { return doomed; }
    // Makes the node a root that scene loads leave alone.
    void KeepAcrossScenes();

    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root() const;
    // Becomes the last child; without a parent, a root of the scene that it is in.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
    // True also for the node itself.
    bool IsChildOf(Ref<Node> ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws for an index outside the children.
    Ref<Node> Child(int index) const { return children.at(index); }
    // Iterate over a copy if the loop adds or moves children.
    const std::vector<Ref<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    // Clamped to the siblings.
    void SetSiblingIndex(int index);
    // The descendant at a path of names such as "Arm/Hand", active or not; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    // The names from the root down, for messages.
    std::string Path() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return bauble::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return bauble::EulerAngles(Rotation()); }
    // Exact unless an ancestor's uneven scale skews the node.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    // About the node's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
    // About an axis through a point, both in the world.
    void RotateAround(Vec3 point, Vec3 axis, float angle);
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& LocalToWorld() const;
    // Finite even where a scale is zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // On an active node the component wakes before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(add([]() -> Component* { return new T; }));
    }

    // The first component of that type or one derived from it; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // Calls `visit(T&)` for each such component. T may be an interface that is no Component.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = 0, count = components.size(); i < count; ++i) {
            if (auto* match = dynamic_cast<T*>(components[i].get())) visit(*match);
        }
    }

    // Both look at this node first, whether active or not, then at its descendants in tree order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (Ref<Node> child : children) {
            if (search == Search::Active && !child->activeSelf) continue;
            if (Ref<T> match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        for (Ref<Node> each : Subtree(search)) each->ForEach<T>([&](T& match) { matches.push_back(&match); });
        return matches;
    }

    // On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        if (Ref<T> own = Get<T>()) return own;
        return parent ? parent->GetInParent<T>() : nullptr;
    }

    // This node and its descendants in tree order.
    std::vector<Ref<Node>> Subtree(Search search = Search::All) const;

private:
    friend class Component;
    friend class Lifecycle;
    using ComponentFactory = Component* (*)();

    explicit Node(std::string name);
    ~Node() override;

    Component* add(ComponentFactory factory);
    Component* addAsleep(ComponentFactory factory);
    std::vector<Ref<Node>>& siblings() const;
    void link(Node* newParent, Scene* newScene);
    void unlink();
    void invalidateWorld();
    void refreshWorld() const;

    Node* parent = nullptr;
    // Set on roots only.
    Scene* scene = nullptr;
    std::vector<Ref<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = ONE;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldIsStale = true;

    bool activeSelf = true;
    bool active = false;
    bool destroyCalled = false;
    bool doomed = false;
};

// Copies a template or a live node with its subtree; the copy's name ends in "(Clone)". Under a parent the
// copy has the original's local pose; without one it is a root of the active scene with the original's world
// pose. If it is active it has woken when this returns.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = nullptr);

// Copies the component's node and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = nullptr) {
    return Instantiate(original->node, parent)->template Get<T>();
}

}  // namespace bauble
