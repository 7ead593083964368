// The spoon bend: the cut and ground spoon becomes a ring. Its mesh is copied into a skinned mesh bound to a
// chain of bones that the bend animation curls; each of five taps brings the work table down onto it with a
// metal hit and moves the animation on, until the ends meet. The bent shape is then baked into a plain mesh,
// the workpiece's model from then on. Whether the animation's "Correct" or "Incorrect" variant plays is told
// once, from the spoon's length, before the taps.
#pragma once

#include "platform/animation/animator.h"
#include "platform/base/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "progression/hud/main_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/base_window.h"

namespace bauble {

class LineBendStep : public AbstractStep {
public:
    // Bone spacing along the spoon, and half of it, the length over which a vertex's weights change.
    static constexpr float BONE_DISTANCE = 0.01196f;
    static constexpr float BONE_KEY_DISTANCE = 0.00598f;
    // Where the spoon's origin goes in the skinned renderer's space.
    static constexpr float SPOON_RAISE = 0.03695f;
    static constexpr float SPOON_DEPTH = 0.09181f;
    // Half the length of the longest spoon that closes into a ring.
    static constexpr float CORRECT_HALF_LENGTH = 0.1205f;
    static constexpr int TAPS_TO_BEND = 5;

    // Trigger "Correct" or "Incorrect"; float "Time", from 0 to 1, curls the bones.
    Ref<Animator> bendAnimator;
    // Along the spoon, deeper and deeper towards -z.
    std::vector<Ref<Node>> bones;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<Node> objectiveWrap;
    // Comes down onto the spoon at each tap; its local height over a stroke down, and one up.
    Ref<Node> bendWorkTable;
    Curve bendDownAnimationCurve;
    Curve bendUpAnimationCurve;
    Ref<ParticleSystem> bendParticle;
    // Skips the taps and goes straight to the incorrect end.
    bool ignoreStep = false;

    COPIED_FIELDS(AbstractStep, bendAnimator, bones, skinnedMeshRenderer, objectiveWrap, bendWorkTable,
                  bendDownAnimationCurve, bendUpAnimationCurve, bendParticle, ignoreStep)

    EStep StepType() const override { return EStep::LineBend; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 1; }
    Routine StartStep() override;

    // The weights of a vertex at depth z of the skinned renderer's space on a chain of `boneCount` bones: up
    // to three neighbouring bones, so that the bend runs smoothly along the spoon. A vertex before the chain
    // is bound to the first bone, one beyond it to the last.
    static BoneWeight WeightAt(float z, int boneCount);
    // Copies the spoon's mesh into the skinned renderer's space, with its weights.
    void cloneNewMesh(const Mesh& oldMesh, Mesh& newMesh, const Mat4& spoonWorldToLocal) const;
    std::vector<Mat4> getBindPoses() const;
    // Binds the spoon's mesh to the bones and chooses the variant; true when it is the correct one.
    bool skinMesh(const Mesh& mesh, const Mat4& spoonWorldToLocal);
    // Taps so far.
    int TouchValue() const { return touchValue; }
    bool IsStroking() const { return isStroking; }

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }

private:
    void onStepBegin();
    void onStepEnd();
    // One stroke of the work table, along the down curve or the up one.
    Routine moveBend(bool down);
    Routine bendMoveDown();
    Routine bendMoveUp();
    Routine touchScreen();

    OptionalRef<Node> target;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<MeshRenderer> spoonRenderer;
    // Whether the bones curl the spoon all the way round, so that its ends meet.
    bool bentCorrectly = false;
    int touchValue = 0;
    bool isStroking = false;
};

// The bend's window; nothing loads it.
class BendWindow : public BaseWindow {};

}  // namespace bauble
