/*
 * Edits a node's position one coordinate at a time, and changes its parent, children and layers.
 * The position functions name an axis by index and share four helpers: the Add helpers read the
 * present coordinate and pass the sum to the Set helpers, which write the whole position back. The
 * node passed in is dereferenced unchecked, so it must not be null.
 */
#include "core/utilities/transform_util.h"

namespace bauble::KR::Core::TransformUtil {
namespace {

// Takes the point by value, so the change lands in a copy and the other two coordinates come back
// untouched.
Vec3 With(Vec3 point, int axis, float value) {
    point[axis] = value;
    return point;
}

void SetWorld(Ref<Node> trans, int axis, float value) {
    trans->SetPosition(With(trans->Position(), axis, value));
}
void SetLocal(Ref<Node> trans, int axis, float value) {
    trans->SetLocalPosition(With(trans->LocalPosition(), axis, value));
}
// With the node at (1, 2, 3), adding 5 on axis 1 sets y to 7 and gives (1, 7, 3).
void AddWorld(Ref<Node> trans, int axis, float value) {
    SetWorld(trans, axis, trans->Position()[axis] + value);
}
void AddLocal(Ref<Node> trans, int axis, float value) {
    SetLocal(trans, axis, trans->LocalPosition()[axis] + value);
}

}  // namespace

void SetPosX(Ref<Node> trans, float x) { SetWorld(trans, 0, x); }
void SetPosY(Ref<Node> trans, float y) { SetWorld(trans, 1, y); }
void SetPosZ(Ref<Node> trans, float z) { SetWorld(trans, 2, z); }
void AddPosX(Ref<Node> trans, float x) { AddWorld(trans, 0, x); }
void AddPosY(Ref<Node> trans, float y) { AddWorld(trans, 1, y); }
void AddPosZ(Ref<Node> trans, float z) { AddWorld(trans, 2, z); }
void SetLocalPosX(Ref<Node> trans, float x) { SetLocal(trans, 0, x); }
void SetLocalPosY(Ref<Node> trans, float y) { SetLocal(trans, 1, y); }
void SetLocalPosZ(Ref<Node> trans, float z) { SetLocal(trans, 2, z); }
void AddLocalPosX(Ref<Node> trans, float x) { AddLocal(trans, 0, x); }
void AddLocalPosY(Ref<Node> trans, float y) { AddLocal(trans, 1, y); }
void AddLocalPosZ(Ref<Node> trans, float z) { AddLocal(trans, 2, z); }

void Reset(Ref<Node> trans) {
    trans->SetLocalPosition({});
    trans->SetLocalRotation(Quat(1, 0, 0, 0));
    trans->SetLocalScale(ONE);
}

void SetParent(Ref<Node> trans, Ref<Node> parent, StayOption stayOption) {
    // Reset also attaches with Keep::Local; the values kept are then overwritten below.
    trans->SetParent(parent, stayOption == StayOption::World ? Keep::World : Keep::Local);
    // Has to follow the attachment, because the zero pose is meant in the new parent's space.
    if (stayOption == StayOption::Reset) Reset(trans);
}

void RemoveAllChildren(Ref<Node> trans) {
    for (Ref<Node> child : trans->Children()) child->Destroy();
}

void SetChildLayer(Ref<Node> trans, Layer layer) {
    for (Ref<Node> child : trans->Children()) SetSelfAndChildLayer(child, layer);
}

// Recurses together with SetChildLayer: this one sets a node, that one calls back here for each
// child, until a node has no children.
void SetSelfAndChildLayer(Ref<Node> trans, Layer layer) {
    trans->layer = layer;
    SetChildLayer(trans, layer);
}

}  // namespace bauble::KR::Core::TransformUtil
