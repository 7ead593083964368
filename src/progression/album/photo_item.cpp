/*
 * Loads one level's photo into a cell and reports taps on it. Setting the level id runs Init,
 * which hides the old content and starts the load; its callback fills the cell.
 */
#include "progression/album/photo_item.h"

#include "platform/input/haptics.h"
#include "progression/analytics/send_event_manager.h"
#include "shell/utilities/texture_asset_utils.h"

namespace bauble {

void PhotoItem::Init() {
    // A cell given a new id must not receive the former id's texture.
    StopAllRoutines();
    levelTxt->node->Parent()->SetActive(false);
    photo->node->SetActive(false);
    photoBg->node->SetActive(false);
    node->SetActive(true);
    StartRoutine(TextureAssetUtils::LoadTextrue(std::to_string(levelId), [this](Asset<Texture> texture) {
        photo->texture = texture;
        photo->node->SetActive(true);
        photoBg->node->SetActive(true);
        if (texture) {
            levelTxt->node->Parent()->SetActive(true);
            levelTxt->text = "DAY " + std::to_string(levelId + 1);
        }
    }));
}

void PhotoItem::Start() {
    node->SetLocalScale(ONE);
    const Vec3 position = node->LocalPosition();
    node->SetLocalPosition({position.x, position.y, 0});
}

void PhotoItem::OnTap() {
    // Until the load calls back the photo is inactive, so a tap opens nothing, though it is still
    // felt and counted.
    if (photo->node->IsActiveSelf() && callback) callback(levelId);
    Haptics::Play(Haptic::Selection);
    SendEventManager::Instance().PictureClicked(levelId + 1);
}

}  // namespace bauble
