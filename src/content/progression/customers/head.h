// Faces, hair and headwear, all about the head's centre.
#pragma once

#include "content/progression/customers/look.h"
#include "content/progression/customers/skeleton.h"

namespace bauble::people {

// Blinking flattens the eyes towards this height.
inline constexpr float EYE_LEVEL = -0.012f;

// With ears, nose and cheeks.
kit::Shape Skull(const Look& look);
kit::Shape Eyes(const Look& look);
// The mouth and the brows.
kit::Shape Expression(const Look& look, Mood mood);

enum class Fringe { Straight, Parted, Swept, High };

kit::Shape CroppedHair(Fringe fringe);
// Hangs to `length` below the head's centre.
kit::Shape LooseHair(Fringe fringe, float length);
kit::Shape Curls(float volume);
kit::Shape Bun(Vec3 at, float radius);
// A lock that swells and comes to a point.
kit::Shape Tress(const std::vector<Vec3>& through, float radius);
kit::Shape Braid(const std::vector<Vec3>& through);
kit::Shape Moustache();

kit::Shape Glasses();
kit::Shape Hairband();
kit::Shape Earrings();
kit::Shape Hat(Color felt, Color band, float brim, float height);
kit::Shape Crown(int points, float height, Color stones);

// These two are centred on the origin and face +z.
kit::Shape Bow(float width);
kit::Shape Flower(float radius, Color petals);

}  // namespace bauble::people
