// Menu pictures made from the models themselves, so that an item and its picture cannot disagree.
#pragma once

#include <string_view>

#include "platform/ui/sprite.h"

namespace bauble {

// A picture of the template's model on a clear ground, turned by `angles` in front of a camera that looks
// down at it a little, filling the square. Given at once, it is drawn when an interface first shows it, a
// few pictures a frame, and stays clear for a template that does not exist. Made once for a template and
// angles, of which the last used few dozen are kept; empty until drawing has started.
Asset<Sprite> ModelIcon(std::string_view templateKey, Vec3 angles);
// For a game begun anew in the same process, as each test is: no picture of an earlier one is kept.
void ForgetModelIcons();

}  // namespace bauble
