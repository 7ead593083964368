#pragma once

#include "platform/ui/image.h"

namespace bauble {

// One photo of the album, enlarged over it. `photo`'s parent is the frame that pops in.
class PhotoDisplayDetail : public Component {
public:
    static constexpr float POP_SECONDS = 0.1f;

    Ref<RawImage> photo;

    COPIED_FIELDS(Component, photo)

    // The photo of the level, counted from 0.
    void Show(int index);
    void Hide();
};

}  // namespace bauble
