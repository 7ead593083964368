#pragma once

#include "platform/scene/node.h"

namespace bauble {

// The sound of an ordinary button.
inline constexpr char BUTTON_TAP_SOUND[] = "button_tap";

// The sound facade and the music-pause listener, on a root node of their own, which outlives its scene. Only
// a scene that starts the game has them.
Ref<Node> SoundFacade();

}  // namespace bauble
