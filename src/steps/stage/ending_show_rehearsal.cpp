/*
 * Runs the ending show twice, first won and then lost, loading and unloading its scene each time
 * and drawing a variant for each run.
 */
#include "steps/stage/ending_show_rehearsal.h"

#include "platform/base/random.h"
#include "platform/scene/assets.h"
#include "platform/scene/scenes.h"
#include "steps/stage/ending_show.h"

namespace bauble {

Routine EndingShowRehearsal::play() {
    for (const bool win : {true, false}) {
        co_await LoadBeside(EndingShow::SCENE);
        // As the controller that leads to it does, a frame after the scene has loaded.
        co_await NextFrame();
        // Looked up after each load, since the show that wakes with the new scene replaces the
        // previous instance.
        const Ref<EndingShow> show = EndingShow::Instance();
        // The customer goes in as a bare template because SetCustomer makes its own copy;
        // SetTarget places the very node it is given, so the jewel is instantiated here.
        show->SetCustomer(Assets::LoadTemplate(customerKey));
        show->SetTarget(Instantiate(Assets::LoadTemplate(jewelKey)));
        show->SetIsWin(win);
        show->SetFinalObjectiveType(FinalObjectiveType::Ring);
        show->SetAnimationIndex(Random::Range(0, EndingShow::VARIANTS));
        playing = win ? "happy ending show" : "unhappy ending show";
        co_await show->StartRoutine(show->Play());
        Scenes::Unload(EndingShow::SCENE);
        co_await NextFrame();
    }
    playing.clear();
    over = true;
}

}  // namespace bauble
