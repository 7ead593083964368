#pragma once

#include "platform/scene/component.h"

namespace bauble {

// While `PlayAnim` is set, its node sweeps along one local axis from `startPos` to `endPos` in `turnTime`,
// then rests `idleTime` before the next sweep. The first begins at once.
class LightSweep : public Component {
public:
    enum class m_RotateAixs { x, y, z };

    m_RotateAixs rotateAixs = m_RotateAixs::x;
    float startPos = 0;
    float endPos = 0;
    float turnTime = 0;
    float idleTime = 0;
    bool PlayAnim = false;

    Vec3 initPos() const { return node->LocalPosition(); }

    COPIED_FIELDS(Component, rotateAixs, startPos, endPos, turnTime, idleTime, PlayAnim)

private:
    void Update() override;

    // While a sweep runs.
    bool animLock = false;
    float timer = 0;
};

}  // namespace bauble
