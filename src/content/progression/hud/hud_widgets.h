#pragma once

#include "content/kit/widgets.h"

namespace bauble {

// A gear in the window's top left corner, and the settings that it opens over everything else.
void AddSettings(Ref<Node> window);

// Makes a card spring open whenever it is shown, to its full size times `scale`.
void AddPopIn(Ref<Node> card, float scale = 1);

}  // namespace bauble
