#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace bauble {

// The turntable under a workpiece being painted or dried: it spins the workpiece about its own x, slowly
// while the finger works on it, and turns it about the vertical by the yaw curve to face the tool.
class SprayRotate : public Component {
public:
    // Degrees a second.
    float highRotationSpeed = 60;
    float lowRotationSpeed = 20;
    // The input of the yaw curve, from -80 to 80.
    float yaw = 0;
    Curve yawCurve;

    COPIED_FIELDS(Component, highRotationSpeed, lowRotationSpeed, yaw, yawCurve)

    bool LowSpeed() const { return lowSpeed; }
    void SetLowSpeed(bool value) { lowSpeed = value; }
    float Angle() const { return angle; }

protected:
    void Start() override;

private:
    void Update() override;

    // Of the starting rotation; never read.
    Vec3 axis{1, 0, 0};
    float angle = 0;
    bool lowSpeed = false;
};

}  // namespace bauble
