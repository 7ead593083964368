#pragma once

#include <string_view>

namespace bauble {

// What a day's jewel is made from. The numbers are saved.
enum class MechanicType { None, Nut, Spoon, Bottle };

// The value's name. Empty for a number that has none.
constexpr std::string_view ToString(MechanicType type) {
    switch (type) {
        case MechanicType::None: return "None";
        case MechanicType::Nut: return "Nut";
        case MechanicType::Spoon: return "Spoon";
        case MechanicType::Bottle: return "Bottle";
    }
    return "";
}

}  // namespace bauble
