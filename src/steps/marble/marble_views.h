#pragma once

#include "platform/animation/animator.h"
#include "platform/base/event.h"
#include "platform/render/mesh_renderer.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// A paintable thing of the tank's scene: it names the colour that unpainted water leaves on it, and shows
// the pattern once the dip has made it.
class MarblePaintableNailView : public Component {
public:
    static inline Event<Color> BaseNailColorDefined;

    Ref<MeshRenderer> renderer;

    COPIED_FIELDS(Component, renderer)

protected:
    void Awake() override;

private:
    void onStepStarted(MarblePaintingSubState state);
    void onTextureApply(Asset<Texture> picture);
};

// The tank scene's animator: it waits while pouring and dips when dipping.
class MarblePaintingAnimationController : public Component {
public:
    Ref<Animator> animator;

    COPIED_FIELDS(Component, animator)

    // The animation's event at the moment of the dip.
    void OnDipped();

protected:
    void Awake() override;

private:
    void onStepStarted(MarblePaintingSubState state);
};

// The tank's sounds.
class MarbleShellControl : public Component {
protected:
    void Start() override;

private:
    void onDippingStarted();
    void onTextureApply(Asset<Texture> picture);
    void onStepButton(MarblePaintingSubState state);
    Routine playOutOfTank();
};

// A button that asks for one stage.
class StartMarblePaintingStepButtonView : public Component {
public:
    static inline Event<MarblePaintingSubState> RequestMarblePaintingStep;

    MarblePaintingSubState stepToStart = MarblePaintingSubState::None;

    COPIED_FIELDS(Component, stepToStart)

    void OnClick() { RequestMarblePaintingStep.Raise(stepToStart); }
};

}  // namespace bauble
