// A proposal with the finished ring: a boy who offers it to a girl, who kisses him when she says yes, or a
// girl alone who shows it off; each in a version that succeeds and one that fails. Whoever starts it sets
// the kind, the outcome and the ring first.
#pragma once

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "progression/flow/delivery_type.h"

namespace bauble {

class DeliveryStep : public Component {
public:
    static constexpr const char* SCENE = "Delivery";
    static constexpr const char* ProposalSuccess = "ProposalSuccess";
    static constexpr const char* ProposalFailed = "ProposalFailed";
    static constexpr const char* KISS_TRIGGER = "Kiss";
    static constexpr const char* SUCCESS_TRIGGER = "Success";
    static constexpr const char* FAIL_TRIGGER = "Fail";
    static constexpr const char* SHOW_RING_MOTION = "ShowRingMotion";

    static constexpr float START_DELAY = 0.1f;
    // The near camera's swing round the pair.
    static constexpr float TURN_SECONDS = 1.5f;
    static constexpr float TURN_HEADING_BIAS = 40;
    static constexpr float TURN_FOLLOW_Z = 2.3f;
    static constexpr float PROPOSAL_SECONDS = 4;
    static constexpr float KISS_SECONDS = 4;
    static constexpr float HEARTS_SECONDS = 3;
    // The hand close-up.
    static constexpr float HAND_RING_X = 0.587f;
    static constexpr float HAND_SLIDE_SECONDS = 0.7f;
    static constexpr float HAND_SECONDS = 1.2f;
    static constexpr float BLINK_SECONDS = 1;
    static constexpr float REFUSAL_SECONDS = 3.5f;
    // The girl alone.
    static constexpr float SHOW_SECONDS = 1.2f;
    static constexpr float ADMIRE_SECONDS = 3;
    static constexpr float SPARKLE_SECONDS = 1.5f;
    static constexpr float SUCCESS_MOTION_SECONDS = 4.4f;
    static constexpr float FAIL_SECONDS = 5;
    static constexpr float FAIL_MOTION_SECONDS = 9;
    static constexpr Color SUCCESS_BACKGROUND{0.007843138f, 0.6431373f, 0.9843137f};
    static constexpr Color SHOW_FOG{1, 0.7215f, 0.8313f};

    Ref<Animator> boyAnimator;
    Ref<Animator> girlAnimator;
    Ref<Animator> girlAnimator1;
    Ref<Animator> girlClothAnimator;
    Ref<Animator> ringAnimator;
    Ref<Animator> cameraAnimator;
    Ref<Node> ringGirlSlot;
    Ref<Node> ringBoySlot;
    Ref<Node> ringHandSlot;
    Ref<Node> ringHandSlot1;
    Ref<Node> hand;
    Ref<VirtualCamera> ringCamera;
    Ref<VirtualCamera> nearCamera;
    Ref<VirtualCamera> kissCamera;
    Ref<VirtualCamera> kissCamera1;
    OptionalRef<VirtualCamera> angryCamera;
    Ref<VirtualCamera> showRingCamera1;
    OptionalRef<VirtualCamera> showRingCamera2;
    Ref<ParticleSystem> kissParticle;
    OptionalRef<ParticleSystem> starParticle;
    Ref<ParticleSystem> blinkParticle;
    bool IsPerfect = false;

    COPIED_FIELDS(Component, boyAnimator, girlAnimator, girlAnimator1, girlClothAnimator, ringAnimator,
                  cameraAnimator, ringGirlSlot, ringBoySlot, ringHandSlot, ringHandSlot1, hand, ringCamera,
                  nearCamera, kissCamera, kissCamera1, angryCamera, showRingCamera1, showRingCamera2,
                  kissParticle, starParticle, blinkParticle, IsPerfect, deliveryType)

    // Puts the ring on the girl's slot, with the sparkle on the ring.
    void SetTarget(Ref<Node> value);
    Ref<Node> Target() const { return target; }
    DeliveryType GetDeliveryType() const { return deliveryType; }
    void SetDeliveryType(DeliveryType value) { deliveryType = value; }

    // Plays the version that the kind and the outcome choose, and ends with it.
    Routine StartStep();

protected:
    void Start() override;

private:
    Routine success();
    Routine showRing();
    Routine fail();
    Routine success1();
    Routine fail1();
    void rotateCamera();
    // The girl alone takes the stage with her version's trigger, and the motion begins to run.
    void showGirlAlone(bool succeeding);
    void show(std::initializer_list<Ref<Animator>> people, bool shown);
    static void Seat(Ref<Node> ring, Ref<Node> slot, Vec3 at = {});

    OptionalRef<Node> target;
    DeliveryType deliveryType = DeliveryType::None;
};

}  // namespace bauble
