// The developers' rehearsals of the shows and steps that no day leads to. Each plays its piece through as the
// flow that starts it would, every version in turn, so that a developer, or the playthrough, can watch it
// and play it. They stand in the developers' scenes "Scenes/Rehearsals/...", which no day opens.
#pragma once

#include "platform/scene/component.h"

namespace bauble {

class Rehearsal : public Component {
public:
    // Once every version has played.
    bool IsOver() const { return over; }
    // What plays now, such as "happy ending show"; empty before the first and after the last.
    const std::string& Playing() const { return playing; }

    // The one in the running scenes, if any.
    static Ref<Rehearsal> Current();

protected:
    void Start() override { StartRoutine(play()); }
    virtual Routine play() = 0;

    // Loads the scene beside this one and waits until it has woken.
    static Routine LoadBeside(std::string scene);

    bool over = false;
    std::string playing;
};

}  // namespace bauble
