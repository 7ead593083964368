#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace bauble {

// A piece of behaviour or data on a node. Made by Node::Add, so it needs a constructor without parameters,
// which must leave the scene alone: templates and copies are constructed too.
class Component : public Object {
public:
    // The node that carries this component. Set by Node::Add and never changed.
    Ref<Node> node;

    // A disabled component still wakes and its routines go on; it neither starts nor updates.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // Removes this component from its node at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait. It stops when the node is deactivated or destroyed; on an
    // inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Overridden by COPIED_FIELDS.
    virtual void ListFields(FieldList&) {}

protected:
    // Once, when the node first becomes active, before the activating call returns.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update and before the node is first drawn.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. Its node and the rest of the tree are still there.
    virtual void OnDestroy() {}
    // When the game is closed, before anything is destroyed.
    virtual void OnQuit() {}
    // On the components of a node that has been given another parent, awake or not.
    virtual void OnParentChanged(Keep) {}
    // On a copy, once the whole tree has its fields and before it wakes: the place to duplicate what the
    // original owns (an edited mesh, a painted texture).
    virtual void OnCopied(const Component& /*original*/) {}

private:
    friend class Node;
    friend class Lifecycle;

    // Every frame while enabled. The defaults take the component off the loop's list, hence private.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    Node::ComponentFactory factory = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool inUpdateList = false;
    bool inLateUpdateList = false;
    bool hasRoutines = false;
};

}  // namespace bauble
