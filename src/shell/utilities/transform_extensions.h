// Changes to a node's position one coordinate at a time: in its parent's space where the name says Local, and
// otherwise in the world.
#pragma once

#include "platform/scene/node.h"

namespace bauble::TransformExtensions {

void SetLocal_X(Ref<Node> trans, float x);
void SetLocal_Y(Ref<Node> trans, float y);
void SetLocal_Z(Ref<Node> trans, float z);
void Set_X(Ref<Node> trans, float x);
void Set_Y(Ref<Node> trans, float y);
void Set_Z(Ref<Node> trans, float z);

inline void AddLocal(Ref<Node> trans, Vec3 offset) {
    trans->SetLocalPosition(trans->LocalPosition() + offset);
}
inline void AddLocal_X(Ref<Node> trans, float x) { AddLocal(trans, RIGHT * x); }
inline void AddLocal_Y(Ref<Node> trans, float y) { AddLocal(trans, UP * y); }
inline void AddLocal_Z(Ref<Node> trans, float z) { AddLocal(trans, FORWARD * z); }
inline void Add(Ref<Node> trans, Vec3 offset) { trans->SetPosition(trans->Position() + offset); }
inline void Add_X(Ref<Node> trans, float x) { Add(trans, RIGHT * x); }
inline void Add_Y(Ref<Node> trans, float y) { Add(trans, UP * y); }
inline void Add_Z(Ref<Node> trans, float z) { Add(trans, FORWARD * z); }
inline void SetZero(Ref<Node> trans) { trans->SetPosition({}); }

// Destroys the children, which go at the end of the frame. Does nothing for an empty handle.
void RemoveAllChildren(Ref<Node> target);

}  // namespace bauble::TransformExtensions
