#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace bauble {

// Gives the button on its node a sound.
class CommonSoundButton : public Component, public PressListener {
public:
    enum class AudioPlayType { PressDown, Click };

    AudioPlayType m_soundPlayType = AudioPlayType::Click;
    std::string m_commonSound;
    COPIED_FIELDS(Component, m_soundPlayType, m_commonSound)

    void OnPointerDown(const PointerEvent&) override { OnButtonPress(true); }
    void OnPointerUp(const PointerEvent&) override { OnButtonPress(false); }
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
    virtual void OnButtonPress(bool press);
    virtual void OnClick();

    // For content to bind to an event.
    void OnButtonClick() { OnClick(); }
    void PlayTapSound();
};

}  // namespace bauble
