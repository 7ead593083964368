#include "steps/stage/rehearsal.h"

#include "platform/scene/scenes.h"

namespace bauble {

Ref<Rehearsal> Rehearsal::Current() { return Scenes::Find<Rehearsal>(); }

Routine Rehearsal::LoadBeside(std::string scene) {
    const Asset<SceneLoad> load = Scenes::Load(scene, LoadMode::Additive);
    co_await WaitUntil([load] { return load->isDone; });
}

}  // namespace bauble
