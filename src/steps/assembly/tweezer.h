#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Two legs that close on an item and open again, each turning about its own x by `angle` degrees.
class Tweezer : public Component {
public:
    static constexpr float SECONDS = 0.5f;

    Ref<Node> leftLeg;
    Ref<Node> rightLeg;
    float angle = 8;

    COPIED_FIELDS(Component, leftLeg, rightLeg, angle)

    Routine Clamp() { return clamp(1); }
    Routine Unclamp() { return clamp(-1); }

protected:
    void Start() override;

private:
    // Always from the legs' first pose.
    Routine clamp(float direction);

    Vec3 leftLegOriginAngle{};
    Vec3 rightLeftOriginAngle{};
};

}  // namespace bauble
