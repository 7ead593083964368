/*
 * Turns an item kind into its name by using the enum's number as an index into a table.
 */
#include "progression/unlocks/game_item_type.h"

#include <iterator>

namespace bauble {

std::string_view ToString(GameItemType type) {
    static constexpr std::string_view NAMES[] = {
        "None",         "Nut",           "Spoon",       "Bottle",       "Pedestal",
        "Jewel",        "Abraser",       "Saw",         "Hammer",       "Necklace",
        "Spray",        "RingBox",       "NecklaceBox", "RingBoxColor", "NecklaceBoxColor",
        "BrokenPiece",  "PedestalColor", "JewelColor",  "MarbleColor",  "Decoration",
        "GlitterySpray"};
    // Catches a kind added without a name, but not two names in the wrong order.
    static_assert(std::size(NAMES) == static_cast<size_t>(GameItemType::GlitterySpray) + 1);
    const auto index = static_cast<size_t>(type);
    // A negative number becomes a huge index and so gets the empty name too.
    return index < std::size(NAMES) ? NAMES[index] : "";
}

}  // namespace bauble
