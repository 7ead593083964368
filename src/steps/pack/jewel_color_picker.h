#pragma once

#include <array>

#include "platform/base/color.h"

namespace bauble {

// The colours that a gift box can take, by their place in the table.
class JewelColorPicker {
public:
    // What a place outside the table gives.
    static constexpr Color FALLBACK = Color::Hex(0xD96585);

    std::array<Color, 12> colors{Color::Hex(0xFF0015), Color::Hex(0xFF5A00), Color::Hex(0x9DFF00),
                                 Color::Hex(0x19FA18), Color::Hex(0x009BFF), Color::Hex(0x0078FF),
                                 Color::Hex(0x000DFF), Color::Hex(0x9500FF), Color::Hex(0xFF0095),
                                 Color::Hex(0xFF00EA), Color::Hex(0x2E0800), Color::Hex(0x000000)};

    Color GetColors(int index) const {
        return index >= 0 && index < static_cast<int>(colors.size()) ? colors[index] : FALLBACK;
    }
    void Init() {}
};

}  // namespace bauble
