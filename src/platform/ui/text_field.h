#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace bauble {

class Text;
class UiRect;
struct InputEvent;

// One line of typed text. A tap begins editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Control {
public:
    // Shows the text as it stands: colour tags are switched off on it.
    Ref<Text> label;
    // Active while the field is empty and not being edited.
    OptionalRef<Node> placeholder;
    // A child of the label, which blinks at the end of the text while it is edited.
    OptionalRef<UiRect> caret;
    // In characters; 0 is no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    COPIED_FIELDS(Control, label, placeholder, caret, characterLimit, onValueChanged, onEndEdit, value)

    // Always valid UTF-8, free of control characters and within the limit.
    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);
    // In characters.
    int Length() const;

    bool IsEditing() const { return editing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    // False when it was not being edited.
    bool stopEditing();
    void type(const InputEvent& event);
    void show();

    std::string value;
    bool editing = false;
    double blinkStart = 0;
};

}  // namespace bauble
