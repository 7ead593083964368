// The item menu and the progress displays, for the windows that show them.
#pragma once

#include "content/kit/widgets.h"

namespace bauble {

class HorizontalScrollMenu;
class ProgressBar;
class ProgressPhaseBar;
class ProgressPointBar;

// The template of a menu's entries, for a config's `ItemAssetReference`.
inline constexpr char MENU_ITEM_TEMPLATE[] = "ScrollMenuItem";
inline constexpr float ITEM_MENU_HEIGHT = 290;

// Along the parent's bottom edge, with `bottom` below it. A title, when it has one, lies above it.
Ref<HorizontalScrollMenu> AddItemMenu(Ref<Node> parent, std::string name, float bottom = 60);

// The way to the next unlock: a bar, a caption and a disc with the unlock's icon. `place` is about 760 by
// 150.
struct NextUnlockWidgets {
    Ref<ProgressBar> bar;
    Ref<Node> oneIconContainer;
    Ref<Image> oneIcon;
    Ref<Node> twoIconContainer;
    std::vector<Ref<Image>> twoIcons;
};
NextUnlockWidgets AddNextUnlock(Ref<Node> parent, const kit::Place& place);

// `place` has one anchor, and is about 60 high.
Ref<ProgressBar> AddProgressBar(Ref<Node> parent, std::string name, const kit::Place& place,
                                Color color = kit::GO_GREEN);
// Too little, just right and too much, from left to right. About 60 high.
Ref<ProgressPhaseBar> AddProgressPhaseBar(Ref<Node> parent, std::string name, const kit::Place& place);
// The points are 60 high and 88 apart, about the middle of `place`.
Ref<ProgressPointBar> AddProgressPointBar(Ref<Node> parent, std::string name, const kit::Place& place);

}  // namespace bauble
