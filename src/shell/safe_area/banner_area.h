// The publisher's banner ad sits at the bottom of the screen. These keep panels clear of it and keep a strip
// behind it.
#pragma once

#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace bauble {

// A simpler safe-area fitter that follows every change of the safe area, a frame later at most.
class BannerSafeArea : public Component {
public:
    // A device to pretend to be, for developers on a screen without a notch.
    enum class SimDevice { None = 0, iPhoneX = 1 };
    static inline SimDevice Sim = SimDevice::None;
    // The pretended device's safe areas as fractions of the screen, each x, y, width and height: upright,
    // then on its side.
    static constexpr std::array<std::array<float, 4>, 2> NSA_iPhoneX{
        {{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};

    Ref<UiRect> Panel;
    Rect LastSafeArea;

    void Refresh();
    // The screen's, or the pretended device's.
    static Rect GetSafeArea();

protected:
    void Awake() override;

private:
    void Update() override { Refresh(); }
    void ApplySafeArea(const Rect& area);
};

// Gives up the banner's height at the bottom of its rectangle, once, when it starts; and asks for the banner.
// The rectangle covers the screen, so that its middle is the screen's.
class BannerArea : public Component {
public:
    // The camera of the rectangle's canvas, through which the banner's top is found.
    OptionalRef<Camera> UICamera;

    COPIED_FIELDS(Component, UICamera)

protected:
    void Start() override;
};

// Outlives scenes: a strip a little taller than the banner, behind it, that follows the banner's height. Its
// canvas has no scaler, so its units are pixels.
class BannerBackgroundController : public Component {
public:
    static constexpr int STRIP_MARGIN = 20;

    Ref<Node> backgroundImage;
    Ref<UiRect> backgroundRect;
    static inline Ref<BannerBackgroundController> Instance;
    // Of the last banner, for the process.
    static inline int backgroundLastHeight = 0;

    // For the banner's status event.
    void ShowBannersBackground(int adHeight);

    COPIED_FIELDS(Component, backgroundImage)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Setup();
};

}  // namespace bauble
