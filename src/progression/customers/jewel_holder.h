#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Makes the node a child of the seat, with this local pose.
void SeatOn(Ref<Node> node, Ref<Node> seat, Vec3 angles = {}, float scale = 1);

// The holder of a necklace. Its model sits at one of several points, according to what it is shown on.
class JewelHolder : public Component {
public:
    Ref<Node> model;
    Ref<Node> jewelSlot;
    Ref<Node> placeJewelConnectionPoint;
    Ref<Node> endingShowConnectionPoint;
    Ref<Node> ringPoint;
    Ref<Node> necklacePoint;
    OptionalRef<Node> MarchAnts;

    Ref<Node> Model() const { return model; }
    Ref<Node> JewelSlot() const { return jewelSlot; }

    void EnablePlaceJewelConnectionPoint() { setParent(placeJewelConnectionPoint); }
    void EnableEndingShowConnectionPoint() { setParent(endingShowConnectionPoint); }
    void EnableNecklacePoint() { setParent(necklacePoint); }
    void EnableRingPoint() { setParent(ringPoint); }

    COPIED_FIELDS(Component, model, jewelSlot, placeJewelConnectionPoint, endingShowConnectionPoint,
                  ringPoint, necklacePoint, MarchAnts)

private:
    void setParent(Ref<Node> point) { SeatOn(model, point); }
};

}  // namespace bauble
