#pragma once

#include "platform/base/event.h"
#include "platform/physics/physics.h"

namespace bauble {

// Tells of the colliders that meet its node's trigger: with this node, phase 0 as one enters, 1 each frame
// that it stays and 2 as it leaves, and the other collider (empty when that one has been destroyed).
class CommonColliderTrigger : public Component, public TriggerListener {
public:
    Event<Ref<Node>, int, Ref<Collider>> ColliderTriggerEvent;

    COPIED_FIELDS(Component, ColliderTriggerEvent)

    void OnTriggerEnter(Ref<Collider> other) override { ColliderTriggerEvent.Raise(node, 0, other); }
    void OnTriggerStay(Ref<Collider> other) override { ColliderTriggerEvent.Raise(node, 1, other); }
    void OnTriggerExit(Ref<Collider> other) override { ColliderTriggerEvent.Raise(node, 2, other); }
};

}  // namespace bauble
