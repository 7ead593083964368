/*
 * Places the main camera and a new ring as the scene's fields say, then runs the ring show and the
 * packing step on that same ring, one after the other. Both steps are instantiated under this
 * node, and the routine waits for the first to end before it makes the second.
 */
#include "steps/stage/packing_rehearsal.h"

#include "platform/render/camera.h"
#include "platform/scene/assets.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/pack/pack_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {

Routine PackingRehearsal::play() {
    const Ref<PackingRehearsal> self = this;
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    const Ref<Camera> main = Camera::Main();
    main->node->SetPosition(cameraPosition);
    main->node->SetEulerAngles(cameraAngles);
    main->fieldOfView = fieldOfView;
    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(jewelKey));
    ring->SetPosition(jewelPosition);
    ring->SetEulerAngles({0, 90, 0});

    const Ref<RingShowStep> show =
        Instantiate(Assets::LoadTemplate(RingShowStep::TEMPLATE_KEY), node)->Get<RingShowStep>();
    show->node->SetActive(true);
    show->SetJewelType(FinalObjectiveType::Ring);
    show->SetTarget(ring);
    playing = "ring show";
    co_await StartRoutine(show->StartStep());
    // The show is hidden, not destroyed, before the packing step appears.
    show->node->SetActive(false);

    const Ref<PackStep> pack =
        Instantiate(Assets::LoadTemplate(PackStep::TEMPLATE_KEY), node)->Get<PackStep>();
    pack->node->SetActive(true);
    pack->SetTarget(ring);
    pack->SetJewelType(FinalObjectiveType::Ring);
    self->playing = "packing a ring";
    co_await StartRoutine(pack->StartStep());
    // No wait lies between these two lines, so whoever sees IsOver() also finds Playing() empty.
    self->playing.clear();
    self->over = true;
}

}  // namespace bauble
