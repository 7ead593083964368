// Changes to a node's position one coordinate at a time: in its parent's space where the name says Local, and
// otherwise in the world. The framework's TransformUtil does the work.
#pragma once

#include "core/utilities/transform_util.h"

namespace bauble::TransformExtensions {

namespace Core = KR::Core::TransformUtil;

inline void SetLocal_X(Ref<Node> trans, float x) { Core::SetLocalPosX(trans, x); }
inline void SetLocal_Y(Ref<Node> trans, float y) { Core::SetLocalPosY(trans, y); }
inline void SetLocal_Z(Ref<Node> trans, float z) { Core::SetLocalPosZ(trans, z); }
inline void Set_X(Ref<Node> trans, float x) { Core::SetPosX(trans, x); }
inline void Set_Y(Ref<Node> trans, float y) { Core::SetPosY(trans, y); }
inline void Set_Z(Ref<Node> trans, float z) { Core::SetPosZ(trans, z); }

inline void AddLocal(Ref<Node> trans, Vec3 offset) {
    trans->SetLocalPosition(trans->LocalPosition() + offset);
}
inline void AddLocal_X(Ref<Node> trans, float x) { Core::AddLocalPosX(trans, x); }
inline void AddLocal_Y(Ref<Node> trans, float y) { Core::AddLocalPosY(trans, y); }
inline void AddLocal_Z(Ref<Node> trans, float z) { Core::AddLocalPosZ(trans, z); }
inline void Add(Ref<Node> trans, Vec3 offset) { trans->SetPosition(trans->Position() + offset); }
inline void Add_X(Ref<Node> trans, float x) { Core::AddPosX(trans, x); }
inline void Add_Y(Ref<Node> trans, float y) { Core::AddPosY(trans, y); }
inline void Add_Z(Ref<Node> trans, float z) { Core::AddPosZ(trans, z); }
inline void SetZero(Ref<Node> trans) { trans->SetPosition({}); }

// Destroys the children, which go at the end of the frame. Does nothing for an empty handle.
inline void RemoveAllChildren(Ref<Node> target) {
    if (target) Core::RemoveAllChildren(target);
}

}  // namespace bauble::TransformExtensions
