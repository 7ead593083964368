// Changes to a node's pose one coordinate at a time, its parent, and the layers of its subtree.
#pragma once

#include "platform/scene/node.h"

namespace bauble::KR::Core::TransformUtil {

// Which pose a node keeps when it gets a parent.
enum class StayOption {
    // Its local values, now under the new parent.
    Local = 0,
    // Its pose in the world.
    World = 1,
    // As Local, then position zero, no turn and scale one.
    Reset = 2
};

// In the world.
void SetPosX(Ref<Node> trans, float x);
void SetPosY(Ref<Node> trans, float y);
void SetPosZ(Ref<Node> trans, float z);
void AddPosX(Ref<Node> trans, float x);
void AddPosY(Ref<Node> trans, float y);
void AddPosZ(Ref<Node> trans, float z);
// In the parent's space.
void SetLocalPosX(Ref<Node> trans, float x);
void SetLocalPosY(Ref<Node> trans, float y);
void SetLocalPosZ(Ref<Node> trans, float z);
void AddLocalPosX(Ref<Node> trans, float x);
void AddLocalPosY(Ref<Node> trans, float y);
void AddLocalPosZ(Ref<Node> trans, float z);

// Local position zero, no turn, scale one.
void Reset(Ref<Node> trans);
void SetParent(Ref<Node> trans, Ref<Node> parent, StayOption stayOption);
// The children go at the end of the frame.
void RemoveAllChildren(Ref<Node> trans);
// Every descendant, depth first; the node itself keeps its layer.
void SetChildLayer(Ref<Node> trans, Layer layer);
void SetSelfAndChildLayer(Ref<Node> trans, Layer layer);

}  // namespace bauble::KR::Core::TransformUtil

// The same functions, for calls that read as the node's own.
namespace bauble::KR::Core::TransformExtensions {
using TransformUtil::AddLocalPosX;
using TransformUtil::AddLocalPosY;
using TransformUtil::AddLocalPosZ;
using TransformUtil::AddPosX;
using TransformUtil::AddPosY;
using TransformUtil::AddPosZ;
using TransformUtil::RemoveAllChildren;
using TransformUtil::Reset;
using TransformUtil::SetChildLayer;
using TransformUtil::SetLocalPosX;
using TransformUtil::SetLocalPosY;
using TransformUtil::SetLocalPosZ;
using TransformUtil::SetParent;
using TransformUtil::SetPosX;
using TransformUtil::SetPosY;
using TransformUtil::SetPosZ;
using TransformUtil::SetSelfAndChildLayer;
}  // namespace bauble::KR::Core::TransformExtensions
