/*
 * Edits a single line of text at its end. BeginEdit takes the focus, Update passes typed events on
 * to type, and changes go through SetValue, which cleans them. `focused` and `editing` change
 * together, so that one field at most receives typing, and show brings the label, placeholder and
 * caret in line with the state.
 */
#include "platform/ui/text_field.h"

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace bauble {
namespace {

constexpr float BLINK_SECONDS = 1;

// The one field that is being edited.
Ref<TextField> focused;

bool IsPrintable(char32_t character) {
    constexpr char32_t LINE_SEPARATOR = 0x2028, PARAGRAPH_SEPARATOR = 0x2029, NOT_UTF8 = 0xFFFD;
    const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return !isControl && character != LINE_SEPARATOR && character != PARAGRAPH_SEPARATOR &&
           character != NOT_UTF8;
}

std::string Cleaned(std::string_view text, int limit) {
    // Tags are not read, so they count as ordinary characters.
    const std::vector<PlacedCharacter> characters = ReadCharacters(text, false);
    std::string cleaned;
    int length = 0;
    // A limit of 0 or less means none. Dropped characters do not count: with a limit of 3, a, tab,
    // b, c, d gives "abc".
    for (size_t i = 0; i < characters.size() && (limit <= 0 || length < limit); ++i) {
        if (!IsPrintable(characters[i].character)) continue;
        // A character's bytes run up to the next one's offset, or to the end of the text for the
        // last.
        const size_t end = i + 1 < characters.size() ? characters[i + 1].offset : text.size();
        cleaned += text.substr(characters[i].offset, end - characters[i].offset);
        ++length;
    }
    return cleaned;
}

}  // namespace

void TextField::SetValue(std::string_view text) {
    const std::string cleaned = Cleaned(text, characterLimit);
    // Compares the cleaned text, so typing beyond the limit raises no event.
    if (cleaned == value) return;
    value = cleaned;
    blinkStart = Time::UnscaledNow();
    show();
    // Passes the local copy, which stays intact if a listener sets the value again.
    onValueChanged.Raise(cleaned);
}

int TextField::Length() const { return static_cast<int>(ReadCharacters(value, false).size()); }

void TextField::BeginEdit() {
    if (editing || !IsActiveAndEnabled() || !Answers()) return;
    // The other field must finish first: its stopEditing clears `focused` and turns text entry
    // off, which would undo the lines below.
    if (focused) focused->EndEdit();
    focused = this;
    editing = true;
    blinkStart = Time::UnscaledNow();
    Input::SetTextEntry(true);
    show();
}

void TextField::EndEdit() {
    if (stopEditing()) onEndEdit.Raise(std::string(value));
}

void TextField::OnPointerClick(const PointerEvent&) { BeginEdit(); }

void TextField::OnEnable() {
    Control::OnEnable();
    show();
}

// Without the event: its listeners may be on their way out too.
void TextField::OnDisable() {
    Control::OnDisable();
    stopEditing();
}

void TextField::Update() {
    if (!editing) return;
    for (const InputEvent& event : Input::Typing()) {
        // Checked for each event, since Enter or Escape may end the edit with more events to come.
        if (editing) type(event);
    }
    if (!Answers() || (Input::PointerPressed() && !IsPressed())) EndEdit();
    // Needed in each frame of an edit for the caret to blink.
    show();
}

bool TextField::stopEditing() {
    if (!editing) return false;
    editing = false;
    focused = nullptr;
    Input::SetTextEntry(false);
    // Comes after `editing` is cleared, so that the caret is hidden and an empty field gets its
    // placeholder back.
    show();
    return true;
}

void TextField::type(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        SetValue(value + event.text);
    } else if (event.key == Key::Backspace && !value.empty()) {
        // The last character's offset is the length without it. "aé" has three bytes and its last
        // offset is 1, so both bytes of the é go.
        SetValue(value.substr(0, ReadCharacters(value, false).back().offset));
    } else if (event.key == Key::Enter || event.key == Key::Escape) {
        EndEdit();
    }
}

void TextField::show() {
    if (!label) return;
    label->richText = false;
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty() && !editing);
    if (!caret) return;
    // The caret shows in the first half of each period; restarting at a change keeps it visible
    // while typing.
    const float phase = Repeat(static_cast<float>(Time::UnscaledNow() - blinkStart), BLINK_SECONDS);
    caret->node->SetActive(editing && phase < BLINK_SECONDS / 2);
    if (!editing) return;
    const Vec3 position = caret->node->LocalPosition();
    // Relies on the label's text being set above. No character starts at this offset, so the end
    // of the layout is returned.
    caret->node->SetLocalPosition({label->CaretPosition(value.size()).x, position.y, position.z});
}

}  // namespace bauble
