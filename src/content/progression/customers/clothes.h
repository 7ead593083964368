// The body's shapes. Each limb hangs down from its joint at the origin and is the right one; the rest is
// about the feet.
#pragma once

#include "content/progression/customers/look.h"

namespace bauble::people {

// Where a ring sits on the hand.
inline const Vec3 RING_FINGER{0.014f, -0.108f, 0};

kit::Shape Torso(const Look& look);
kit::Shape Leg(const Look& look);
kit::Shape UpperArm(const Look& look);
kit::Shape Forearm(const Look& look);
// Its back faces +z.
kit::Shape Hand(const Look& look);

// A shape that faces +z, put on the front of the torso.
kit::Shape OnChest(const kit::Shape& shape, Vec2 at);
kit::Shape Buttons();
kit::Shape Collar();
kit::Shape Braces();
kit::Shape Stripes();
kit::Shape SkirtDots();
// With a star on it.
kit::Shape Sash(Color color);
// With a fur edge.
kit::Shape Cape(Color color);

}  // namespace bauble::people
