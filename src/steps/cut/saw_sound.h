// What a saw sounds like, chosen by the name of its model: a chain saw or a laser hums while idle and changes
// tone while it cuts, a hand saw is silent until it bites.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace bauble {

// Added to a saw's node when its model is loaded. Every sound it plays loops.
class ISawSound : public Component {
public:
    enum class CutterType { Cutter, LineCutter };

    std::string m_propName;
    CutterType m_cuttrtType = CutterType::Cutter;

    COPIED_FIELDS(Component, m_propName, m_cuttrtType)

    void InitSound(std::string name, CutterType kind) {
        m_propName = std::move(name);
        m_cuttrtType = kind;
    }
    // With no name stored, these do nothing.
    void PlayToolIdleSound();
    void PlayToolWorkingSound();
    void PlayToolEndSound();
    void HideToolSound();
    // What a saw without a sound of its own makes while it cuts.
    std::string_view getDefaultCuttingSound() const;
};

}  // namespace bauble
