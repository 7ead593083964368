/*
 * Plays a frame in a fixed order, from pending loads and input through starts, physics, updates
 * and late updates to drawing and destruction, and closes the game. Nodes queued for destruction
 * stay in memory until the last steps, so the steps between can still reach them.
 */
#include "platform/scene/frame.h"

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/virtual_camera.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_events.h"

namespace bauble::Frame {

void Advance(float realSeconds, Draw draw) {
    Time::BeginFrame(realSeconds);
    Scenes::RunPendingLoads();
    Input::BeginFrame();
    PointerEvents::Dispatch();

    Lifecycle::RunStarts();
    Physics::Simulate();
    Lifecycle::RunUpdates();
    Tween::UpdateAll();
    Routines::ResumeDue();
    // A component activated during the updates starts here and gets its first late update in this
    // frame, but its first update in the next.
    Lifecycle::RunStarts();

    Animator::AdvanceAll();
    Lifecycle::RunLateUpdates();
    // Whatever was activated since also starts before it is drawn.
    Lifecycle::RunStarts();
    CameraRig::Advance();
    ParticleSystem::AdvanceAll();

    Canvas::RefreshAll();
    if (draw == Draw::Yes) {
        Canvas::PrepareDrawing();
        Graphics::DrawFrame();
        Canvas::DrawOverlays();
    }
    Routines::ResumeAtEndOfFrame();
    Lifecycle::RunDestruction();
    Prefs::Commit();
}

void Quit() {
    // Awake components hear of the closing while all scenes still stand.
    for (Ref<Node> node : Scenes::AllNodes(Search::All)) Lifecycle::NotifyQuit(*node);
    Scenes::DestroyAll();
    Tween::DropAll();
    CameraRig::Reset();
    Assets::ReleaseAll();
}

}  // namespace bauble::Frame
