/*
 * Builds the two things that the nut and spoon step templates share, a menu config filled from
 * their list of workpieces and a camera aimed at the chosen one.
 */
#include "content/steps/choice/workpiece_choice.h"

#include <fmt/format.h>

#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"

namespace bauble {

Asset<HorizontalScrollMenuConfig> WorkpieceMenu(GameItemType type, const std::vector<WorkpieceEntry>& entries,
                                                const std::string& iconPrefix) {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = type;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (const WorkpieceEntry& entry : entries) {
        config->menuItemDatas.push_back(
            {.Id = entry.id,
             .ModelAssetRef = entry.key,
             .IconSpriteRef = fmt::format("unlocks/{}_{}", iconPrefix, entry.id)});
    }
    return config;
}

Ref<VirtualCamera> AddChoiceCamera(Ref<Node> root, Vec3 lookAt, float pitch, float distance) {
    // Has to agree with the yaw of 90 below, which faces +x. Pitch 20 gives about {0.94, -0.34,
    // 0}, so at distance 0.43 the camera stands 0.40 back from the point and 0.15 above it.
    const Vec3 forward{std::cos(glm::radians(pitch)), -std::sin(glm::radians(pitch)), 0};
    Ref<VirtualCamera> camera =
        kit::AddWith<VirtualCamera>(root, "Camera", {lookAt - forward * distance, {pitch, 90, 0}});
    camera->fieldOfView = stage::FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    return camera;
}

}  // namespace bauble
