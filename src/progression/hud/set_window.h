#pragma once

#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace bauble {

// The switches for music, effects and haptics. Each toggle has its picture on its own node, and the children
// "On" and "Off".
class SetWindow : public Component {
public:
    static constexpr const char* isHaptics = "IsHaptics";

    Ref<Toggle> music;
    Ref<Toggle> haptics;
    Ref<Toggle> sfx;
    Color openColor;
    Color closeColor;

    COPIED_FIELDS(Component, music, haptics, sfx, openColor, closeColor)

    void MusicChangeState(bool flag);
    void SfxChangeState(bool flag);
    void HapticsChangeState(bool flag);
    void OnRateUsButtonClicked();

    // For the gear and the close button.
    void Open() { node->SetActive(true); }
    void Close() { node->SetActive(false); }

protected:
    void Awake() override;
    void Start() override;

private:
    static void SetToggleState(Ref<Toggle> go, Ref<Image> image, Color color, bool flag);
    static void OnPauseGameMusicEvent(bool pause);
    void store(const char* key, Ref<Toggle> toggle, Ref<Image> image, bool flag) const;
    void restore(const char* key, Ref<Toggle> toggle, Ref<Image> image) const;

    Ref<Image> musicImage;
    Ref<Image> hapticsImage;
    Ref<Image> sfxImage;
};

}  // namespace bauble
