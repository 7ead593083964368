#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Listens, for the life of the process, for the SDK's request to pause the music.
class SoundControl : public Component {
public:
    void OnPauseGameMusicEvent(bool pause);

protected:
    void Start() override;
};

}  // namespace bauble
