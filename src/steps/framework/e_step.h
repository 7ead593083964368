#pragma once

#include <cstdint>

namespace bauble {

// The kinds of step. Every step reports one, and the controllers key their routines by it.
enum class EStep : int32_t {
    ChooseObjective,
    ChooseLineObjective,
    Cut,
    CutLine,
    Abrase,
    LineAbrase,
    LineBend,
    Spray,
    PlaceHolderJewel,
    Pedestal,
    Jewel,
    ChooseBottle,
    BreakBottle,
    LaserCut,
    PolishJewel,
    PlaceJewelToNecklace,
    RingShow,
    Pack,
    TakePhoto,
    Drying,
    Marble,
    Signature,
    ChooseColorPaint,
    Decoration,
    ChooseDecoration
};

}  // namespace bauble
