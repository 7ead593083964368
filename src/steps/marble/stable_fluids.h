#pragma once

#include <algorithm>
#include <memory>

#include "platform/render/compute_shader.h"
#include "steps/marble/marble_config.h"

namespace bauble::StableFluids {

// Carries the tank's colours along an incompressible flow while the player stirs, on the GPU: the velocity
// is advected, diffused, pushed by the needle and projected free of divergence by a Jacobi pressure solve,
// and then moves the colours, which are written into the water's picture each frame. Without compute the
// water keeps the picture it had, and the step goes on with it.
class Fluid : public Component {
public:
    // The kernels of assets/shaders/stable_fluids.comp, by index.
    enum Kernels { Advect = 0, Force = 1, PSetup = 2, PFinish = 3, Jacobi1 = 4, Jacobi2 = 5 };
    // Jacobi iterations of each solve; each is two dispatches.
    static constexpr int ITERATIONS = 20;
    static constexpr int GROUP_SIZE = 8;

    Asset<MarblePaintingConfig> config;
    // Set by content only; then the needle's place takes dye while a finger is down.
    bool _isPouring = false;

    COPIED_FIELDS(Component, config, _isPouring)

    // The velocity and pressure buffers, which every fluid shares.
    struct VFB {
        static inline Asset<Texture> V1, V2, V3, P1, P2;
    };

    // Rebuilds the buffers, seeds the colours from the water's picture and runs from the next frame.
    void OnSimulationStartRequested();
    void OnSimulationStopRequested() { _canSimulate = false; }
    // One frame of the flow, as the update runs it.
    void Simulate(float deltaTime);

    bool IsSimulating() const { return _canSimulate; }
    // False for good once a buffer could not be made.
    bool IsHardwareSupport() const { return isHardwareSupport; }
    int ThreadCountX() const { return (config->resolution + GROUP_SIZE - 1) / GROUP_SIZE; }
    int ThreadCountY() const;
    int ResolutionX() const { return GROUP_SIZE * ThreadCountX(); }
    int ResolutionY() const { return GROUP_SIZE * ThreadCountY(); }
    // The groups that a kernel runs down the square buffers: no more than they have rows for.
    int DispatchCountY() const { return std::min(ThreadCountX(), ThreadCountY()); }
    Vec2 StirPosition() const { return _currentPosition; }
    bool IsStiring() const { return _isStiring; }
    // The force that the last frame pushed with.
    Vec2 LastForce() const { return lastForce; }
    // The current colours.
    Asset<Texture> Colors() const { return _colorRT1; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;

    Asset<Texture> allocateBuffer(TextureFormat format);
    void releaseBuffers();
    void onStiringStarted() { _isStiring = true; }
    void onStiringFinished() { _isStiring = false; }
    void onStirPosition(Vec2 position) { _currentPosition = position; }

    std::unique_ptr<ComputeShader> _compute;
    bool _canSimulate = false;
    Asset<Material> _shaderSheet;
    bool _isStiring = false;
    Vec2 _previousPosition{0};
    Vec2 _currentPosition{0};
    bool isHardwareSupport = true;
    Asset<Texture> _colorRT1;
    Asset<Texture> _colorRT2;
    Vec2 lastForce{0};
};

}  // namespace bauble::StableFluids
