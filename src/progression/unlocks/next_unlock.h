// The way to the next unlock, as the counter and the result show it: a bar and the icon of what comes.
#pragma once

#include <optional>

#include "platform/ui/image.h"
#include "progression/menus/progress_bar.h"
#include "progression/unlocks/unlock_config.h"

namespace bauble::NextUnlock {

// Shows on the widgets how far the player had come before `level`, counted from 0, and gives the next
// unlock's level and the level that the bar starts from; nothing, with the bar hidden, when nothing is left
// to unlock.
struct Span {
    int from;
    int unlockLevel;
};
std::optional<Span> Show(int level, Ref<ProgressBar> bar, Ref<Image> icon, Ref<Node> oneIconContainer,
                         Ref<Node> twoIconContainer, const UnlockConfig& config);

}  // namespace bauble::NextUnlock
