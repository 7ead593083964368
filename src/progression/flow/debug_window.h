#pragma once

#include "platform/ui/text_field.h"

namespace bauble {

// A developer's way to jump to a day. No shipped scene has one.
class DebugWindow : public Component {
public:
    Ref<TextField> levelInputField;

    COPIED_FIELDS(Component, levelInputField)

    // Throws, and changes nothing, when the text is no decimal integer.
    void OnConfirmButtonClicked();
};

}  // namespace bauble
