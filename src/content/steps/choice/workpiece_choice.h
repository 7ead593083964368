// What the nut and the spoon choices share: a menu of workpieces and a camera that looks down on the mat.
#pragma once

#include <string>
#include <vector>

#include "content/kit/parts.h"
#include "platform/render/virtual_camera.h"
#include "progression/menus/horizontal_scroll_menu_config.h"

namespace bauble {

// How a workpiece's icon turns it: the face and the thread of a nut, the bowl of a spoon.
inline const Vec3 WORKPIECE_ICON_ANGLES{0, 66, 0};

struct WorkpieceEntry {
    int id;
    // The model's template key.
    std::string key;
};

// The entries' icons are "unlocks/<iconPrefix>_<id>".
Asset<HorizontalScrollMenuConfig> WorkpieceMenu(GameItemType type, const std::vector<WorkpieceEntry>& entries,
                                                const std::string& iconPrefix);

// Looks at the point from `distance` away, along +x and down by `pitch` degrees, with the bench's field of
// view.
Ref<VirtualCamera> AddChoiceCamera(Ref<Node> root, Vec3 lookAt, float pitch, float distance);

}  // namespace bauble
