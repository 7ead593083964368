/*
 * Carries what the player types and the lettering picked over to two texts on the ring, the plain
 * one and the engraved one. The step must hand these over with SetTexts; until then edits change
 * nothing on the ring. Each change of name or font ends in rebuild, which renews the curved form
 * of both texts. A toggle's place among its siblings is the index into both font lists.
 */
#include "steps/signature/signature_window.h"

#include <fmt/format.h>

#include "platform/base/random.h"
#include "platform/input/haptics.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

constexpr int TYPING_SOUNDS = 3;

Ref<Text> LabelOf(Ref<Toggle> toggle) { return toggle->node->GetInChildren<Text>(Search::All); }

}  // namespace

void SignatureWindow::Awake() {
    BaseWindow::Awake();
    // The toggles stay hidden until the name first changes, and the slider until the step asks for
    // it.
    fontToggles->SetActive(false);
    slider->node->SetActive(false);
}

void SignatureWindow::Start() {
    const std::vector<Ref<Toggle>> toggles = Toggles();
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->onValueChanged.Add(this, [this, i](bool isOn) { onToggle(i, isOn); });
        // The handler colours a label only when its toggle changes, so the first colours are set
        // here.
        if (const Ref<Text> label = LabelOf(toggles[i]))
            label->color = toggles[i]->IsOn() ? LABEL_ON : LABEL_OFF;
    }
    inputField->onValueChanged.Add(this, [this](const std::string&) { SetName(); });
}

std::vector<Ref<Toggle>> SignatureWindow::Toggles() const {
    return fontToggles->GetAllInChildren<Toggle>(Search::All);
}

void SignatureWindow::SetTexts(Ref<Text> normal, Ref<Text> sculpture) {
    nameNormalText = normal;
    sculptureText = sculpture;
    // A text that isn't curved leaves its curve reference empty, and rebuild passes over it.
    nameNormalCurve = normal.As<CurvedText>();
    sculptureCurve = sculpture.As<CurvedText>();
}

void SignatureWindow::SetName() {
    // What was typed is shown as it stands: it is never read as markup.
    const std::string& name = inputField->Value();
    if (nameNormalText) nameNormalText->text = name;
    if (sculptureText) sculptureText->text = name;
    rebuild();
    ShowDoneButton(true);
    fontToggles->SetActive(true);
    SoundManager::Instance->PlaySFX(fmt::format("name_type_sfx_{}", Random::Range(1, TYPING_SOUNDS + 1)),
                                    false);
}

void SignatureWindow::onToggle(int index, bool isOn) {
    const std::vector<Ref<Toggle>> toggles = Toggles();
    const Ref<Text> label = LabelOf(toggles.at(index));
    if (!isOn) {
        if (label) label->color = LABEL_OFF;
        // A toggle going off only dims its own label; the font is changed by the one that comes
        // on.
        return;
    }
    Haptics::Play(Haptic::Selection);
    // A toggle beyond the end of a list leaves that text's font as it was.
    if (nameNormalText && index < std::ssize(normalFont)) nameNormalText->font = normalFont[index];
    if (sculptureText && index < std::ssize(sculptureFont)) sculptureText->font = sculptureFont[index];
    rebuild();
    if (label) label->color = LABEL_ON;
}

void SignatureWindow::rebuild() {
    if (nameNormalCurve) nameNormalCurve->Rebuild();
    if (sculptureCurve) sculptureCurve->Rebuild();
}

void SignatureWindow::CloseInputField() {
    inputField->EndEdit();
    // The field's parent is switched off, which hides whatever else sits under it as well.
    inputField->node->Parent()->SetActive(false);
    ShowDoneButton(false);
}

}  // namespace bauble
