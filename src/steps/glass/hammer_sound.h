#pragma once

#include <string>

#include "platform/scene/component.h"

namespace bauble {

// What a hammer sounds like when it lands, chosen by the name of its model's copy. Added to the hammer when
// it is chosen.
class IHammerSound : public Component {
public:
    std::string m_propName;

    COPIED_FIELDS(Component, m_propName)

    void InitSound(std::string _name) { m_propName = std::move(_name); }
    // One of the hammer's blows, at random; nothing for a hammer without a sound of its own.
    void PlayToolWorkingSound();

protected:
    // Named after the hammer's copy unless told otherwise.
    void Awake() override {
        if (m_propName.empty()) m_propName = node->name;
    }
};

}  // namespace bauble
