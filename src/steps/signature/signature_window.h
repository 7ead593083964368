#pragma once

#include <vector>

#include "platform/ui/curved_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "steps/framework/base_window.h"

namespace bauble {

// The engraving's window: the name's field, one toggle for each lettering, Done, the progress of the
// engraving and its tip.
class SignatureWindow : public BaseWindow {
public:
    // A label on a toggle reads in these while it is on and off.
    static inline const Color LABEL_ON{1, 1, 1, 1};
    static inline const Color LABEL_OFF{0.1607843f, 0.1607843f, 0.1607843f, 1};

    // Holds one toggle for each font, in the order of the two lists.
    Ref<Node> fontToggles;
    Ref<TextField> inputField;
    std::vector<Asset<Font>> normalFont;
    std::vector<Asset<Font>> sculptureFont;
    Ref<Slider> slider;

    COPIED_FIELDS(BaseWindow, fontToggles, inputField, normalFont, sculptureFont, slider)

    // The two texts on the ring, which the step hands over.
    OptionalRef<Text> nameNormalText;
    OptionalRef<Text> sculptureText;

    // Both texts take the field's text.
    void SetName();
    void CloseInputField();
    void ShowSlider(bool show) { slider->node->SetActive(show); }
    void SetSlider(float value) { slider->SetValue(value); }
    void SetSliderScope(float min, float max) { slider->SetRange(min, max); }
    void SetTexts(Ref<Text> normal, Ref<Text> sculpture);
    std::vector<Ref<Toggle>> Toggles() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void onToggle(int index, bool isOn);
    void rebuild();

    OptionalRef<CurvedText> nameNormalCurve;
    OptionalRef<CurvedText> sculptureCurve;
};

}  // namespace bauble
