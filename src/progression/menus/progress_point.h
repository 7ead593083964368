#pragma once

#include "platform/ui/image.h"

namespace bauble {

enum class ProgressPointStatus { Normal, Processing, Finished };

// One step in the row of step points.
class ProgressPoint : public Component {
public:
    Ref<Image> processingImage;
    Ref<Image> doneImage;
    // Leads to the next point.
    Ref<Image> lineImage;

    COPIED_FIELDS(Component, processingImage, doneImage, lineImage)

    void SetStatus(ProgressPointStatus status) {
        processingImage->node->SetActive(status == ProgressPointStatus::Processing);
        doneImage->node->SetActive(status == ProgressPointStatus::Finished);
    }
    void ShowLine(bool isShow) { lineImage->node->SetActive(isShow); }
};

}  // namespace bauble
