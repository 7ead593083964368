#pragma once

#include "platform/animation/animator.h"
#include "platform/base/event.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// Pouring by tapping: a tap above the lowest 30 % of the screen lets one drop of the current colour fall
// from the bottle, at most one a `dropletsMinInterval`.
class PouringController : public Component {
public:
    // Taps below this share of the screen's height, from the bottom, pour nothing.
    static constexpr float POUR_ABOVE = 0.3f;

    static inline Event<> RequestDroplet;
    static inline Event<Asset<PouringColorConfig>> PouringColorChanged;

    Asset<PouringConfig> config;
    // The bottle.
    Ref<Node> tool;

    COPIED_FIELDS(Component, config, tool)

    bool CanPour() const { return _canPour; }
    Asset<PouringColorConfig> CurrentColor() const { return _currentColor; }

protected:
    void Awake() override;

private:
    void Update() override;
    void onStepStarted(MarblePaintingSubState state);
    void onStepFinished(MarblePaintingSubState state);
    void onColorChanged(Asset<PouringColorConfig> color);
    void pour();

    bool _canPour = false;
    OptionalAsset<PouringColorConfig> _currentColor;
    bool _pourScheduled = false;
    float _pourDelayTimer = 0;
    float _dropletsDelayTimer = 0;
};

// The bottle: it drips on each drop, with a sound as the drop meets the water, and shakes on a colour change
// when it is at rest.
class PouringToolView : public Component {
public:
    static constexpr float WOOSH_DELAY = 0.7f;

    Asset<PouringConfig> config;
    Ref<Animator> animator;

    COPIED_FIELDS(Component, config, animator)

protected:
    void Awake() override;

private:
    void onDroplet();
    void onColorChanged(Asset<PouringColorConfig> color);

    int count = 1;
};

// The polish in the bottle takes the new colour half a second after a change, as the bottle turns.
class PouringToolLiquidView : public Component {
public:
    static constexpr float _changeColorTime = 0.5f;

    Ref<MeshRenderer> renderer;

    COPIED_FIELDS(Component, renderer)

protected:
    void Awake() override;

private:
    void Update() override;
    void onColorChanged(Asset<PouringColorConfig> color);

    OptionalAsset<PouringColorConfig> _targetColor;
    float _changeColorTimer = -1;
};

// The water's surface rocks when a drop falls in.
class PouringSurfaceWaveView : public Component {
public:
    Curve waveAnimation;

    COPIED_FIELDS(Component, waveAnimation)

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Update() override;
    void onDroplet() { _waveTimer = -0.5f; }

    Vec3 _startingRotation{0};
    float _waveTimer = 0;
};

// A finish button that becomes usable, and fades in, once enough drops are poured.
class PouringFinishedDelayedButton : public Component {
public:
    static constexpr float _fadeSpeed = 3;

    Ref<Button> button;
    Ref<Image> image;

    COPIED_FIELDS(Component, button, image)

    bool IsEnabled() const { return _enabled; }

protected:
    void Awake() override;

private:
    void Update() override;
    void onDropletsChanged(int current, int target);

    bool _enabled = false;
};

// One colour of the pouring bar.
class ChangeColorButtonView : public Component {
public:
    static inline Event<Asset<PouringColorConfig>> RequestColorChange;

    Ref<Image> colorImage;
    Ref<Node> m_selectBG;

    COPIED_FIELDS(Component, colorImage, m_selectBG)

    void Init(Asset<PouringColorConfig> color);
    void OnClick();
    bool IsSelected() const { return m_isSelected; }

protected:
    void Awake() override;

private:
    void onColorChanged(Asset<PouringColorConfig> color);

    Color _targetColor;
    OptionalAsset<PouringColorConfig> m_config;
    bool m_isSelected = false;
};

// Makes one colour button for each pouring colour, in order.
class PouringColorChangeButtonsContainer : public Component {
public:
    Asset<PouringConfig> config;

    COPIED_FIELDS(Component, config)

protected:
    void Awake() override;
};

}  // namespace bauble
