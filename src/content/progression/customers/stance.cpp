/*
 * Turns an authored stance into the positions, rotations and scales of a figure's named nodes.
 * WriteTo sets every channel on each call, so nothing of an earlier stance lingers, and leaves
 * each arm to WriteArm, which finds the elbow from the wrist.
 */
#include "content/progression/customers/stance.h"

#include <algorithm>

#include "platform/animation/pose.h"

namespace bauble::people {
namespace {

constexpr float BREATH_SWELL = 0.012f;

// Turns a limb that hangs down so that it points along `along`, with its +z as near to `front` as can be.
Quat Pointing(Vec3 along, Vec3 front) { return LookRotation(along, front) * Euler(-90, 0, 0); }

void WriteArm(Pose& pose, const Reach& reach, float side) {
    constexpr float UPPER = UPPER_ARM_LENGTH, LOWER = FOREARM_LENGTH;
    const Vec3 mirror{side, 1, 1};
    const Vec3 toWrist = (reach.wrist - SHOULDER) * mirror, along = Normalized(toWrist);
    // Stopping just short of full length keeps the root below from going negative, so a wrist out
    // of reach gives an almost straight arm. The wrist must also stay more than 0.01, the
    // difference of the two lengths, from the shoulder.
    const float span = std::min(glm::length(toWrist), (UPPER + LOWER) * 0.999f);
    const Vec3 hinge = Normalized(glm::cross(along, reach.elbow * mirror));

    // The law of cosines places the elbow.
    const float toElbow = (span * span + UPPER * UPPER - LOWER * LOWER) / (2 * span);
    // The bend goes to the side `reach.elbow` faces, which therefore must not lie along the arm.
    // The default reach spans 0.361, so the elbow is 0.186 along and 0.04 off the line.
    const Vec3 elbow =
        along * toElbow + glm::cross(hinge, along) * std::sqrt(UPPER * UPPER - toElbow * toElbow);

    // Mirroring reverses a cross product, so the hinge takes the side's sign to make the left arm
    // a true mirror image.
    const Quat arm = Pointing(elbow, hinge * side), forearm = Pointing(along * span - elbow, hinge * side);
    pose.Rotation(Sided("Arm", side), arm);
    // A joint's rotation is relative to its parent, so the parent's is taken out first.
    pose.Rotation(Sided("Forearm", side), glm::inverse(arm) * forearm);
    pose.Rotation(Sided("Hand", side),
                  glm::inverse(forearm) * Pointing(reach.fingers * mirror, reach.back * mirror));
    pose.Scale(Sided("Hand", side), Vec3(reach.handScale));
}

}  // namespace

void Stance::WriteTo(Pose& pose) const {
    pose.Position("Figure", UP * hop);
    pose.Rotation("Figure", UP * spin);
    pose.Rotation("Body", body);
    pose.Scale("Body", Vec3(1 + BREATH_SWELL * breath));
    pose.Rotation("Head", head);
    pose.Scale("Eyes", {1, eyesOpen, 1});
    for (Mood each : MOODS) pose.Active(NodeName(each), each == mood);
    WriteArm(pose, left, LEFT_SIDE);
    WriteArm(pose, right, RIGHT_SIDE);
    // A negative turn about x swings a hanging leg towards +z, the figure's front.
    pose.Rotation(Sided("Leg", LEFT_SIDE), RIGHT * -leftLeg);
    pose.Rotation(Sided("Leg", RIGHT_SIDE), RIGHT * -rightLeg);
}

}  // namespace bauble::people
