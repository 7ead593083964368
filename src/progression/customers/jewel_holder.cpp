/*
 * Hangs a node on a seat and replaces its local position, angles and scale.
 */
#include "progression/customers/jewel_holder.h"

namespace bauble {

void SeatOn(Ref<Node> node, Ref<Node> seat, Vec3 angles, float scale) {
    node->SetParent(seat, Keep::Local);
    node->SetLocalPosition({});
    node->SetLocalEulerAngles(angles);
    node->SetLocalScale(Vec3(scale));
}

}  // namespace bauble
