/*
 * Fills the album with photo cells when the window is enabled and empties it again when it is
 * disabled. Show makes the window from its template and places it under a parent; OnEnable builds
 * the cells under scrollRoot, and a tapped cell passes its level id to the one detail view that
 * they share. The banner is hidden when the window is enabled and shown again when it is disabled.
 */
#include "progression/album/photo_album_window.h"

#include <stdexcept>

#include "platform/input/haptics.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/canvas.h"
#include "progression/flow/level_manager.h"
#include "shell/utilities/game_util.h"
#include "shell/utilities/transform_extensions.h"

namespace bauble {

Ref<Node> PhotoAlbumWindow::Show(Ref<Node> parent) {
    const Ref<Node> original = GameUtil::LoadObjectByKey<Node>(WINDOW_KEY);
    if (!original) throw std::runtime_error("未找到该资源  ：<");
    if (!parent) {
        if (const Ref<Canvas> canvas = Scenes::Find<Canvas>()) parent = canvas->node;
    }
    const Ref<Node> window = Instantiate(original);
    window->SetParent(parent, Keep::Local);
    window->SetLocalScale(ONE);
    window->SetLocalPosition({});
    return window;
}

void PhotoAlbumWindow::OnEnable() {
    // The scroll view is looked up two levels above scrollRoot. It may be missing, hence the check
    // before it is moved.
    if (!scrollRect) scrollRect = scrollRoot->node->Parent()->Parent()->Get<ScrollView>();
    Sdk::Get().HideBanner();
    TransformExtensions::RemoveAllChildren(scrollRoot->node);
    const int level = LevelManager::Instance()->currentLevel;
    // With currentLevel 40 the ids run from 39 down to 10; level 40 itself gets no cell.
    for (int i = level - 1; i >= level - DAYS_SHOWN; --i) {
        const Ref<PhotoItem> cell = Instantiate(photoItem, scrollRoot->node);
        cell->SetCallback([detail = detail](int index) {
            if (detail) detail->Show(index);
        });
        cell->SetLevelId(i);
    }
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}

void PhotoAlbumWindow::OnDisable() {
    StopAllRoutines();
    // The cells hold their photos decoded; showing the album again makes them anew.
    TransformExtensions::RemoveAllChildren(scrollRoot->node);
    Sdk::Get().ShowBanner();
}

void PhotoAlbumWindow::OnBack() {
    node->SetActive(false);
    Haptics::Play(Haptic::Selection);
}

}  // namespace bauble
