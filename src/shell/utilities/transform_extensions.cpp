/*
 * Each setter reads the whole position, replaces one coordinate through `with` and writes the
 * vector back.
 */
#include "shell/utilities/transform_extensions.h"

namespace bauble::TransformExtensions {
namespace {

// `axis` is 0, 1 or 2 for x, y or z. The point is a copy: (1, 2, 3) with axis 1 and value 9 gives
// (1, 9, 3).
Vec3 with(Vec3 point, int axis, float value) {
    point[axis] = value;
    return point;
}

}  // namespace

void SetLocal_X(Ref<Node> trans, float x) { trans->SetLocalPosition(with(trans->LocalPosition(), 0, x)); }
void SetLocal_Y(Ref<Node> trans, float y) { trans->SetLocalPosition(with(trans->LocalPosition(), 1, y)); }
void SetLocal_Z(Ref<Node> trans, float z) { trans->SetLocalPosition(with(trans->LocalPosition(), 2, z)); }
void Set_X(Ref<Node> trans, float x) { trans->SetPosition(with(trans->Position(), 0, x)); }
void Set_Y(Ref<Node> trans, float y) { trans->SetPosition(with(trans->Position(), 1, y)); }
void Set_Z(Ref<Node> trans, float z) { trans->SetPosition(with(trans->Position(), 2, z)); }

void RemoveAllChildren(Ref<Node> target) {
    if (!target) return;
    // Nothing is detached here, unlike in ToolUnit::RemoveAllChildrenImmediate.
    for (Ref<Node> child : target->Children()) child->Destroy();
}

}  // namespace bauble::TransformExtensions
