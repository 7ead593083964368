/*
 * Works out the rectangle that a mask lets show, following the fill of an enabled Image on the
 * same node.
 */
#include "platform/ui/mask.h"

#include "platform/ui/image.h"

namespace bauble {

Rect Mask::ShownRect() const {
    Rect rect = GetRect()->LocalRect();
    const Ref<Image> image = node->Get<Image>();
    if (!image || !image->IsEnabled() || image->type != Image::Type::Filled) return rect;
    const float fill = std::clamp(image->fillAmount, 0.f, 1.f);
    const int axis = image->fillMethod == Image::FillMethod::Horizontal ? 0
                     : image->fillMethod == Image::FillMethod::Vertical ? 1
                                                                        : -1;
    // A radial fill is no rectangle, so it leaves the mask whole.
    if (axis < 0) return rect;
    // A width of 200 filled to 0.25 shows 50, kept at the end where the fill starts.
    const float length = (rect.max[axis] - rect.min[axis]) * fill;
    if (image->fillReversed) {
        rect.min[axis] = rect.max[axis] - length;
    } else {
        rect.max[axis] = rect.min[axis] + length;
    }
    return rect;
}

}  // namespace bauble
