#include "steps/stage/rehearsal.h"

#include "platform/scene/scenes.h"

namespace bauble {

Ref<Rehearsal> Rehearsal::Current() { return Scenes::Find<Rehearsal>(); }

Routine Rehearsal::LoadBeside(std::string scene) {
    const Asset<SceneLoad> load = Scenes::Load(scene, LoadMode::Additive);
    // By reference: GCC 12 frees twice what a lambda in a co_await captures by value.
    co_await WaitUntil([&load] { return load->isDone; });
}

}  // namespace bauble
