#pragma once

#include <functional>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bauble {

// A cell of the album: the photo of one day, with its day, or nothing when there is none.
class PhotoItem : public Component {
public:
    Ref<RawImage> photo;
    Ref<Image> photoBg;
    // Its parent is the day's label.
    Ref<Text> levelTxt;

    COPIED_FIELDS(Component, photo, photoBg, levelTxt)

    int LevelId() const { return levelId; }
    // Loads that level's photo.
    void SetLevelId(int value) {
        levelId = value;
        Init();
    }
    void SetCallback(std::function<void(int)> value) { callback = std::move(value); }

    void Init();
    void OnTap();

protected:
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    int levelId = 0;
    std::function<void(int)> callback;
};

}  // namespace bauble
