#pragma once

#include "progression/hud/main_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/base_window.h"
#include "steps/marble/dipping_controller.h"
#include "steps/marble/marble_painting_controller.h"

namespace bauble {

// The marble step's window, with nothing of its own: the colour menu, its tip, the tap tip and Done.
class MarblePaintingWindow : public BaseWindow {};

// Marbles the ring: the player pours drops of polish on the water, stirs them into swirls with a needle
// while the water flows, and the ring is dipped through the surface and comes out wearing the pattern. A
// follow-up step, the drying, runs inside this one.
class MarbleStep : public AbstractStep {
public:
    Ref<Node> targetSlot;
    Ref<MarblePaintingController> marblePaintingController;
    // A colour id is an index into its colours, and the menu's ids must be the same.
    Asset<PouringConfig> pouringConfig;
    Asset<HorizontalScrollMenuConfig> pouringMenuConfig;
    Ref<ObjectiveDipping> objectiveDipping;
    Asset<Material> marbleMaterial;
    // The blurred copy of the pattern, made when it is applied.
    OptionalAsset<Texture> blurRT;
    Asset<Material> blurMaterial;
    // Hidden a second after the follow-up step starts.
    Ref<Node> opaqueObjectContainer;
    OptionalRef<AbstractStep> nextStep;
    // The span of the planar second UV set, near the ring's size.
    float UVWidth = 0.8f;

    COPIED_FIELDS(AbstractStep, targetSlot, marblePaintingController, pouringConfig, pouringMenuConfig,
                  objectiveDipping, marbleMaterial, blurRT, blurMaterial, opaqueObjectContainer, nextStep,
                  UVWidth)

    EStep StepType() const override { return EStep::Marble; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    Routine StartStep() override;

    // Lays the second UV set flat across the workpiece's x and z.
    void CalcUV2();

    Ref<MarblePaintingWindow> Window() const { return marbleWindow; }
    int RequestDropletCount() const { return requestDropletCount; }
    int ColorButtonClickCount() const { return colorButtonClickCount; }
    Asset<PouringColorConfig> CurrentColor() const { return currentColor; }

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }

private:
    void onApplyTexture(Asset<Texture> picture);
    void onStepStart(MarblePaintingSubState state);
    void onRequestDroplet();
    void onPouringColorChanged(Asset<PouringColorConfig> color);
    void onStiringStarted();
    void onPouringColorButtonClicked(int id);
    void changeColor(int id);
    void switchTap(int index);
    void unsubscribe();

    Ref<MarblePaintingWindow> marbleWindow;
    Ref<MainWindow> mainWindow;
    OptionalRef<Node> target;
    OptionalAsset<PouringColorConfig> currentColor;
    OptionalAsset<PouringColorConfig> lastPouringColor;
    int colorButtonClickCount = 0;
    int currentTapIndex = 0;
    int tapSwitchCount = 0;
    int requestDropletCount = 0;
};

}  // namespace bauble
