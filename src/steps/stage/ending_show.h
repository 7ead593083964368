// The hand-over show: the customer receives the finished jewel, and is delighted with it or not.
#pragma once

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "progression/unlocks/final_objective_type.h"

namespace bauble {

class EndingShow : public Component {
public:
    static constexpr const char* SCENE = "EndingShow";
    // Animator parameters, the same on the camera, the jewel and the customer.
    static constexpr const char* TYPE_PARAMETER = "Type";
    static constexpr const char* WIN_PARAMETER = "Win";
    static constexpr const char* ANIMATION_INDEX_PARAMETER = "AnimationIndex";
    // "Type" takes this once the variant has been picked, which lets the animators go on to their ends.
    static constexpr int NO_TYPE = -1;
    // How many variants each kind of jewel has.
    static constexpr int VARIANTS = 3;
    static constexpr float PICK_SECONDS = 1;
    static constexpr float REACTION_SECONDS = 4;
    static constexpr float STARS_SECONDS = 1.5f;
    static constexpr float SHOW_SECONDS = PICK_SECONDS + REACTION_SECONDS + STARS_SECONDS;

    Ref<Node> customerSlot;
    Ref<Node> ringSlot;
    Ref<Animator> cameraAnimator;
    Ref<Animator> ringAnimator;
    Ref<VirtualCamera> virtualCamera;
    Ref<Node> cameraWrap;
    Ref<Node> cameraLookAt;
    Asset<AnimatorController> customerAnimatorController;
    Ref<ParticleSystem> starParticle;

    COPIED_FIELDS(Component, customerSlot, ringSlot, cameraAnimator, ringAnimator, virtualCamera, cameraWrap,
                  cameraLookAt, customerAnimatorController, starParticle, finalObjectiveType, animationIndex,
                  isWin)

    // The last one woken.
    static Ref<EndingShow> Instance() { return instance; }

    // Puts a copy of this customer, without its part in the line, in the customer's slot.
    void SetCustomer(Ref<Node> value);
    Ref<Node> Customer() const { return customer; }
    // Puts the jewel itself in the ring's slot.
    void SetTarget(Ref<Node> value);
    Ref<Node> Target() const { return target; }
    FinalObjectiveType GetFinalObjectiveType() const { return finalObjectiveType; }
    void SetFinalObjectiveType(FinalObjectiveType value) { finalObjectiveType = value; }
    int AnimationIndex() const { return animationIndex; }
    void SetAnimationIndex(int value) { animationIndex = value; }
    bool IsWin() const { return isWin; }
    void SetIsWin(bool value) { isWin = value; }
    // The copy's animator, once there is a customer.
    Ref<Animator> CustomerAnimator() const { return customerAnimator; }

    // Lasts SHOW_SECONDS.
    Routine Play();
    void PlayTest(bool win);

protected:
    void Awake() override;

private:
    // Those that there are: the customer's only once it is set.
    std::vector<Ref<Animator>> animators() const;

    static inline Ref<EndingShow> instance;

    OptionalRef<Node> customer;
    OptionalRef<Animator> customerAnimator;
    OptionalRef<Node> target;
    FinalObjectiveType finalObjectiveType = FinalObjectiveType::Ring;
    int animationIndex = 0;
    bool isWin = true;
};

}  // namespace bauble
