#pragma once

#include "progression/menus/horizontal_scroll_menu.h"

namespace bauble {

// Gives each entry of the menu that names a model a picture of that model, turned by `angles`, in place of
// its drawn icon, once drawing has started.
void ShowModelIcons(Ref<HorizontalScrollMenu> menu, Vec3 angles);

}  // namespace bauble
