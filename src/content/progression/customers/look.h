// What sets one customer apart from another.
#pragma once

#include "content/kit/palette.h"
#include "content/kit/shape.h"

namespace bauble::people {

enum class Sleeves { Puffed, Short, Long };
enum class Legwear { Skirt, Gown, Trousers };

struct Look {
    Color skin;
    Color eyes;
    Color brows;
    bool lashes = true;
    Color top;
    // Cuffs, belt and hem.
    Color trim = kit::CREAM;
    Color bottom;
    Color shoes;
    Sleeves sleeves = Sleeves::Puffed;
    Legwear legwear = Legwear::Skirt;
    // Hair and whatever else is worn on the head, about the head's centre.
    kit::Shape onHead;
    // What is worn over the clothes, about the feet.
    kit::Shape onBody;
    // A VIP's metal, about the head's centre.
    kit::Shape regalia;
};

}  // namespace bauble::people
