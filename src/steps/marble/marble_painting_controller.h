#pragma once

#include "platform/base/event.h"
#include "platform/render/mesh_renderer.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// The hub of the marble tank. It switches the stages and tells the tank's parts through its signals, which
// are all the marble parts know of each other: each subscribes while it lives.
class MarblePaintingController : public Component {
public:
    static inline Event<MarblePaintingSubState> StepStarted;
    static inline Event<MarblePaintingSubState> StepFinished;
    static inline Event<Asset<PouringColorConfig>> PouringColorChanged;
    // Dipping has ended.
    static inline Event<> MarblePaintingStepFinished;
    // Stirring begins; dipping begins.
    static inline Event<> RequestSimulationStart;
    static inline Event<> RequestSimulationStop;
    // The picture that the workpiece takes is ready.
    static inline Event<Asset<Texture>> RequestTextureApply;

    Asset<MarblePaintingConfig> config;
    // Shown for pouring.
    Ref<Node> liquid;
    Ref<MeshRenderer> surfaceRenderer;

    COPIED_FIELDS(Component, config, liquid, surfaceRenderer)

    // Pouring, Stiring and Dipping begin their stage; None does nothing.
    void DoStepRequested(MarblePaintingSubState state);
    void OnPouringColorChanged(Asset<PouringColorConfig> color);
    Color CurrentBaseNailColor() const { return _currentBaseNailColor; }

protected:
    void Awake() override;

private:
    void onDippingFinished();
    void onApplyRequested();
    void onBaseNailColorDefined(Color color);
    void onStepButton(MarblePaintingSubState state) { DoStepRequested(state); }
    // Water that no paint reached takes the workpiece's own colour; painted water keeps its paint.
    void removeColor();
    void setSurfaceMaterial(const Asset<Material>& material);

    Color _currentBaseNailColor{200.f / 255, 200.f / 255, 200.f / 255, 0};
};

}  // namespace bauble
