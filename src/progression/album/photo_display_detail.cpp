/*
 * Opens one enlarged photo: the frame grows from nothing while the texture loads, and the image
 * stays hidden until the load calls back.
 */
#include "progression/album/photo_display_detail.h"

#include "platform/input/haptics.h"
#include "platform/tweens/tween.h"
#include "shell/utilities/texture_asset_utils.h"

namespace bauble {

void PhotoDisplayDetail::Show(int index) {
    node->SetActive(true);
    photo->node->SetActive(false);
    const Ref<Node> frame = photo->node->Parent();
    frame->SetLocalScale(Vec3(0));
    Tween::Scale(frame, ONE, POP_SECONDS);
    // Drops an earlier load, which could otherwise finish late and put its photo over the newer
    // one.
    StopAllRoutines();
    StartRoutine(TextureAssetUtils::LoadTextrue(std::to_string(index), [this](Asset<Texture> texture) {
        photo->texture = texture;
        photo->node->SetActive(true);
    }));
}

void PhotoDisplayDetail::Hide() {
    photo->node->SetActive(false);
    node->SetActive(false);
    Haptics::Play(Haptic::Selection);
}

}  // namespace bauble
