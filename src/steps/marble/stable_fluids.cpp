/*
 * Steps a flow on a GPU grid and smears the water's picture along it. A start request builds the
 * buffers and seeds the colours; `Update` then runs `Simulate` until a stop request. The stirring
 * events only store a flag and a position, which the next simulated frame reads. Inside a frame
 * the velocity textures double as scratch space, so the order of the kernels and the texture
 * bindings belong together. Between frames V1 holds the finished velocity and `_colorRT1` the
 * newest colours.
 */
#include "steps/marble/stable_fluids.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "steps/marble/marble_painting_controller.h"
#include "steps/marble/stiring_controller.h"

namespace bauble::StableFluids {
namespace {

// Far off the tank, so that no dye goes in.
constexpr float NO_DYE_OFFSET = 10'000'000;

}  // namespace

// Scales the rows by the screen's shape and rounds up to whole groups. A resolution of 512 on a
// 1080 by 1920 screen gives 910 rows, so 114 groups and a `ResolutionY` of 912. `DispatchCountY`
// then limits the groups run to 64, which is all the square buffer has.
int Fluid::ThreadCountY() const {
    const Vec2 screen = Screen::Size();
    const int rows = screen.x > 0
                         ? static_cast<int>(static_cast<float>(config->resolution) * screen.y / screen.x)
                         : config->resolution;
    return (rows + GROUP_SIZE - 1) / GROUP_SIZE;
}

void Fluid::Awake() {
    // The names must stay in the order of the `Kernels` enum, because kernels are bound and
    // dispatched by index.
    _compute = std::make_unique<ComputeShader>(
        "stable_fluids",
        std::vector<std::string>{"Advect", "Force", "PSetup", "PFinish", "Jacobi1", "Jacobi2"});
    _shaderSheet = MakeAsset<Material>("stable_fluids_color");
    MarblePaintingController::RequestSimulationStart.Add(this, &Fluid::OnSimulationStartRequested);
    MarblePaintingController::RequestSimulationStop.Add(this, &Fluid::OnSimulationStopRequested);
    StiringController::StiringStarted.Add(this, &Fluid::onStiringStarted);
    StiringController::StiringFinished.Add(this, &Fluid::onStiringFinished);
    StiringController::StiringNormalizedPositionChanged.Add(this, &Fluid::onStirPosition);
}

void Fluid::OnDestroy() { releaseBuffers(); }

void Fluid::releaseBuffers() {
    // V1 can speak for the whole set: each buffer is made under the same conditions, so either all
    // of them exist or none does.
    if (!VFB::V1) return;
    for (Asset<Texture>* buffer :
         {&VFB::V1, &VFB::V2, &VFB::V3, &VFB::P1, &VFB::P2, &_colorRT1, &_colorRT2}) {
        *buffer = nullptr;
    }
}

Asset<Texture> Fluid::allocateBuffer(TextureFormat format) {
    const int side = config->resolution;
    Asset<Texture> buffer;
    // A kernel can write only where the GPU runs kernels; else there is nothing to make.
    const bool created = ComputeShader::IsSupported() && side > 0;
    if (created) {
        buffer = MakeAsset<Texture>(side, side, format);
        buffer->filter = TextureFilter::Linear;
        buffer->Fill(CLEAR);
    }
    isHardwareSupport = isHardwareSupport && created;
    Log::Info("isHardwareSupport: {}", isHardwareSupport ? "True" : "False");
    return buffer;
}

void Fluid::OnSimulationStartRequested() {
    releaseBuffers();
    // Velocity and pressure are kept in four half floats a texel, which every GPU with kernels can write.
    VFB::V1 = allocateBuffer(TextureFormat::RGBAHalf);
    VFB::V2 = allocateBuffer(TextureFormat::RGBAHalf);
    VFB::V3 = allocateBuffer(TextureFormat::RGBAHalf);
    VFB::P1 = allocateBuffer(TextureFormat::RGBAHalf);
    VFB::P2 = allocateBuffer(TextureFormat::RGBAHalf);
    _colorRT1 = allocateBuffer(TextureFormat::RGBA8);
    _colorRT2 = allocateBuffer(TextureFormat::RGBA8);
    // Without compute the colour textures are null and must not be dereferenced.
    if (isHardwareSupport) {
        Graphics::Blit(*config->waterSurfaceTexture, *_colorRT1);
        Graphics::Blit(*config->waterSurfaceTexture, *_colorRT2);
    }
    // Set even when no buffer could be made, so `IsSimulating` tells what was asked for; `Update`
    // tests the hardware flag as well.
    _canSimulate = true;
}

void Fluid::Update() {
    if (_canSimulate && isHardwareSupport) Simulate(Time::Delta());
}

void Fluid::Simulate(float dt) {
    // A still frame moves nothing, and its time would divide the viscosity's term by zero.
    if (!(dt > 0) || !isHardwareSupport || !VFB::V1) return;
    ComputeShader& compute = *_compute;
    const int groupsX = ThreadCountX(), groupsY = DispatchCountY();
    // The cell size counts the full height as 1, so 912 rows give cells of 1/912.
    const float dx = 1.f / static_cast<float>(ResolutionY());
    const auto dispatch = [&](int kernel) { compute.Dispatch(kernel, groupsX, groupsY, 1); };

    compute.SetFloat("Time", static_cast<float>(Time::Now()));
    compute.SetFloat("CellSize", dx);
    compute.SetFloat("DeltaTime", dt);

    compute.SetTexture(Advect, "U_in", VFB::V1);
    compute.SetTexture(Advect, "W_out", VFB::V2);
    dispatch(Advect);

    // Viscous diffusion, implicit: (I - viscosity dt Laplacian) w = u.
    const float alpha = dx * dx / (dt * config->viscosity);
    compute.SetFloat("Alpha", alpha);
    compute.SetFloat("Beta", alpha + 4);
    // The right-hand side has to stay fixed while V2 and V3 take turns as the estimate. V1 is free
    // to hold it, since advection has already read the old velocity. Each pass ends by writing V2,
    // so the result is there for the force kernel.
    Graphics::Blit(*VFB::V2, *VFB::V1);
    compute.SetTexture(Jacobi2, "B2_in", VFB::V1);
    for (int i = 0; i < ITERATIONS; ++i) {
        compute.SetTexture(Jacobi2, "X2_in", VFB::V2);
        compute.SetTexture(Jacobi2, "X2_out", VFB::V3);
        dispatch(Jacobi2);
        compute.SetTexture(Jacobi2, "X2_in", VFB::V3);
        compute.SetTexture(Jacobi2, "X2_out", VFB::V2);
        dispatch(Jacobi2);
    }

    // The push follows the needle's movement since the last simulated frame. The previous position
    // is updated even when not stirring, so the first stirring frame doesn't push with the whole
    // distance moved before it.
    lastForce = _isStiring ? (_currentPosition - _previousPosition) * config->stirForce * dt : Vec2(0);
    compute.SetVector("ForceOrigin", Vec4(_currentPosition, 0, 0));
    compute.SetFloat("ForceExponent", config->exponent * dt);
    compute.SetVector("ForceVector", Vec4(lastForce, 0, 0));
    compute.SetTexture(Force, "W_in", VFB::V2);
    compute.SetTexture(Force, "W_out", VFB::V3);
    dispatch(Force);

    // V3 keeps the pushed velocity until `PFinish` has read it, so the pressure solve may use only
    // V2, P1 and P2.
    compute.SetTexture(PSetup, "W_in", VFB::V3);
    compute.SetTexture(PSetup, "DivW_out", VFB::V2);
    compute.SetTexture(PSetup, "P_out", VFB::P1);
    dispatch(PSetup);

    // The pressure whose Laplacian is the divergence.
    compute.SetFloat("Alpha", -dx * dx);
    // From (four neighbours - 4p) / dx² = divergence follows p = (neighbours - dx² divergence) /
    // 4. These values replace the viscosity's, so they may be set only after that solve has been
    // dispatched.
    compute.SetFloat("Beta", 4);
    compute.SetTexture(Jacobi1, "B1_in", VFB::V2);
    for (int i = 0; i < ITERATIONS; ++i) {
        compute.SetTexture(Jacobi1, "X1_in", VFB::P1);
        compute.SetTexture(Jacobi1, "X1_out", VFB::P2);
        dispatch(Jacobi1);
        compute.SetTexture(Jacobi1, "X1_in", VFB::P2);
        compute.SetTexture(Jacobi1, "X1_out", VFB::P1);
        dispatch(Jacobi1);
    }

    compute.SetTexture(PFinish, "W_in", VFB::V3);
    compute.SetTexture(PFinish, "P_in", VFB::P1);
    compute.SetTexture(PFinish, "U_out", VFB::V1);
    dispatch(PFinish);

    const float offset = Input::PointerHeld() && _isPouring ? 0 : NO_DYE_OFFSET;
    _shaderSheet->SetVector("_ForceOrigin", Vec4(_currentPosition + Vec2(offset), 0, 0));
    _shaderSheet->SetFloat("_ForceExponent", config->exponent * dt);
    _shaderSheet->SetTexture("_VelocityField", VFB::V1);
    // Turns a velocity into a shift in texture coordinates: dividing by dx gives cells, dividing
    // by the resolution gives a share of the texture. With dt 0.02, dx 1/912 and resolution 512, a
    // velocity of 1 moves 18.24 cells, or about 0.036 of the side.
    _shaderSheet->SetFloat("_VelocityToUv", dt / (dx * static_cast<float>(config->resolution)));
    Graphics::Blit(*_colorRT1, *_colorRT2, *_shaderSheet);
    // The swap makes the texture just written the current one, for `Colors`, for the copy below
    // and for the next frame's source.
    std::swap(_colorRT1, _colorRT2);
    _previousPosition = _currentPosition;
    Graphics::Blit(*_colorRT1, *config->waterSurfaceTexture);
}

}  // namespace bauble::StableFluids
