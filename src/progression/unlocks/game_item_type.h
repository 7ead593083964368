#pragma once

#include <string_view>

namespace bauble {

// The numbers are saved. The first three kinds share theirs with MechanicType.
enum class GameItemType {
    None,
    Nut,
    Spoon,
    Bottle,
    Pedestal,
    Jewel,
    Abraser,
    Saw,
    Hammer,
    Necklace,
    Spray,
    RingBox,
    NecklaceBox,
    RingBoxColor,
    NecklaceBoxColor,
    BrokenPiece,
    PedestalColor,
    JewelColor,
    MarbleColor,
    Decoration,
    GlitterySpray,
};

// The value's name, as used in preference and template keys. Empty for a number that has none.
std::string_view ToString(GameItemType type);

}  // namespace bauble
