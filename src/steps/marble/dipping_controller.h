#pragma once

#include "platform/base/event.h"
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// The dip's timeline: it shapes the water as the workpiece goes through it, asks at `applyTime` for the
// pattern to be put on the workpiece, and ends at `dippingAnimationTime`.
class DippingController : public Component {
public:
    static inline Event<> DippingStarted;
    static inline Event<> DippingFinished;
    // How far the surface gives way, 0..1.
    static inline Event<float> FluidShapeRequested;
    static inline Event<> ApplyRequested;

    Asset<DippingConfig> config;

    COPIED_FIELDS(Component, config)

    bool IsDipping() const { return _dippingInProgress; }

protected:
    void Awake() override;

private:
    void Update() override;
    void onStepStarted(MarblePaintingSubState state);

    bool _dippingInProgress = false;
    bool _applyRequested = false;
    float _dippingAnimationTimer = 0;
};

// The water's surface, which gives way under the dipped workpiece by its first blend shape.
class DippingFluidView : public Component {
public:
    Ref<SkinnedMeshRenderer> skinnedMesh;

    COPIED_FIELDS(Component, skinnedMesh)

protected:
    void Awake() override;

private:
    void onShape(float value) { skinnedMesh->SetBlendShapeWeight(0, value * 100); }
};

// The workpiece's way into the tank and out again, between two points, with drops falling off it.
class ObjectiveDipping : public Component {
public:
    static constexpr const char* INTO_TANK_SOUND = "Marble/pelk_into_the_tank";
    static constexpr const char* OUT_OF_TANK_SOUND = "Marble/pelk_out_of_the_tank";

    // Above the tank, and in the water.
    std::vector<Ref<Node>> pathPoints;
    Ref<ParticleSystem> waterDrop;

    COPIED_FIELDS(Component, pathPoints, waterDrop)

    Ref<Node> Target() const { return target; }
    void SetTarget(Ref<Node> value) { target = value; }
    void SetWaterDropColor(Color color) { waterDrop->startColor = color; }
    // 3.4 s: down over the tank, into the water and out of it, where it stays.
    Routine StartDip();

private:
    OptionalRef<Node> target;
};

}  // namespace bauble
