#pragma once

#include "platform/ui/scroll_view.h"
#include "progression/album/photo_display_detail.h"
#include "progression/album/photo_item.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The album: the jewels of the last 30 days, newest first, each with its day; a tap enlarges one.
class PhotoAlbumWindow : public UIWindow {
public:
    static constexpr const char* WINDOW_KEY = "UI_PhotoAlbumWindow";
    static constexpr int DAYS_SHOWN = 30;

    Ref<PhotoItem> photoItem;
    Ref<UiRect> scrollRoot;
    Ref<PhotoDisplayDetail> detail;
    OptionalRef<ScrollView> scrollRect;

    COPIED_FIELDS(UIWindow, photoItem, scrollRoot, detail, scrollRect)

    // A new album under `parent`, or under the first canvas when there is none. Throws when its template is
    // missing.
    static Ref<Node> Show(Ref<Node> parent);
    void OnBack();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bauble
