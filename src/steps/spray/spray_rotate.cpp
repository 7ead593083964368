/*
 * Advances a spin angle every frame at one of two speeds and rebuilds the node's whole local
 * rotation from it and the yaw curve.
 */
#include "steps/spray/spray_rotate.h"

#include <cmath>

#include "platform/base/time.h"

namespace bauble {

void SprayRotate::Start() {
    const Quat rotation = node->LocalRotation();
    angle = glm::degrees(glm::angle(rotation));
    const Vec3 startAxis = glm::axis(rotation);
    if (std::isfinite(startAxis.x) && std::isfinite(startAxis.y) && std::isfinite(startAxis.z))
        axis = startAxis;
}

void SprayRotate::Update() {
    angle += (lowSpeed ? lowRotationSpeed : highRotationSpeed) * Time::Delta();
    // The spin applies first, about the workpiece's x, and the yaw then turns the spinning piece
    // about the vertical.
    node->SetLocalRotation(AngleAxis(yawCurve.Evaluate(yaw), Vec3(0, 1, 0)) *
                           AngleAxis(angle, Vec3(1, 0, 0)));
}

}  // namespace bauble
