/*
 * Plays four versions of the delivery step in turn, loading the scene again for each so that every
 * version has a new step and a new jewel. `playing` names the current version, and `over` is set
 * once the last has been held.
 */
#include "steps/stage/delivery_rehearsal.h"

#include "platform/scene/assets.h"
#include "platform/scene/scenes.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/delivery/delivery_step.h"

namespace bauble {

Routine DeliveryRehearsal::play() {
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    const struct {
        DeliveryType type;
        bool perfect;
        const char* name;
    } versions[] = {{DeliveryType::GirlAndBoy, true, "accepted proposal"},
                    {DeliveryType::GirlAndBoy, false, "refused proposal"},
                    {DeliveryType::OnlyGirl, true, "ring she loves"},
                    {DeliveryType::OnlyGirl, false, "ring she scorns"}};
    // Taken by reference because the check for the last version compares addresses: a copy would
    // never match, and the last scene would be unloaded too.
    for (const auto& version : versions) {
        co_await LoadBeside(DeliveryStep::SCENE);
        const Ref<DeliveryStep> step = Scenes::Find<DeliveryStep>();
        step->SetTarget(Instantiate(Assets::LoadTemplate(jewelKey)));
        step->SetDeliveryType(version.type);
        step->IsPerfect = version.perfect;
        playing = version.name;
        co_await step->StartRoutine(step->StartStep());
        co_await WaitSeconds(HOLD_SECONDS);
        // The last version stays on stage: with the terrace gone, only the sky's colour would be left.
        if (&version == &versions[std::size(versions) - 1]) break;
        Scenes::Unload(DeliveryStep::SCENE);
        co_await NextFrame();
    }
    playing.clear();
    over = true;
}

}  // namespace bauble
