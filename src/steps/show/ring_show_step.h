// The showcase at the end of a level: the jewel is brought before the camera, sparkles and, as a ring, spins.
#pragma once

#include "platform/particles/particle_system.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite.h"
#include "progression/unlocks/final_objective_type.h"
#include "shell/windows/ui_window.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class RingShowStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "RingShowStep";
    // The whole show lasts this long, whatever the jewel.
    static constexpr float SHOW_SECONDS = 2.6f;
    static constexpr float POSE_SECONDS = 0.5f;
    static constexpr float SPIN_DELAY = 0.15f;
    static constexpr float SPARKLE_DELAY = 0.6f;
    // Degrees a second about the ring's own up.
    static constexpr float SPIN_SPEED = 150;
    // Longer than any show: the end of the show cancels it.
    static constexpr float SPIN_SECONDS = 1000;
    // The main camera's local x during the show: the photo is taken from there.
    static constexpr float CAMERA_X = -0.6f;

    // Where a ring is shown, in the world.
    static inline const Vec3 RING_POSITION{-0.016f, 0.753f, -0.04f};
    static inline const Vec3 RING_SCALE{0.8f, 0.8f, 0.8f};
    // Where the sparkle plays, in the wrap's space.
    static inline const Vec3 RING_SPARKLE{-0.001f, 0.715f, -0.041f};
    static inline const Vec3 NECKLACE_SPARKLE{-0.001f, 0.825f, -0.032f};

    Ref<ParticleSystem> finishRingParticle;
    OptionalRef<Node> ringCaptureSlot;
    Ref<Node> ringWrap;
    Ref<Node> necklaceWrap;
    bool isSkipPack = false;
    OptionalAsset<Sprite> ringSprite;
    OptionalAsset<Texture> rt;

    COPIED_FIELDS(AbstractStep, finishRingParticle, ringCaptureSlot, ringWrap, necklaceWrap, isSkipPack,
                  ringSprite, rt, jewelType, score)

    EStep StepType() const override { return EStep::RingShow; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    void SetScore(float value) { score = value; }
    void SetJewelType(FinalObjectiveType value) { jewelType = value; }
    void TakePhoto() {}
    Routine StartStep() override;

protected:
    void Start() override;
    Ref<Node> GetTargetSlot() const override { return nullptr; }

private:
    void InitTargetTransform();
    static void startSpin(Ref<Node> jewel);
    void playSparkle(Vec3 localPosition);
    // Glides a node back to its parent's origin; nothing calls it.
    void resetTransform(Ref<Node> trans, float time);

    FinalObjectiveType jewelType = FinalObjectiveType::Necklace;
    OptionalRef<Node> target;
    float score = 0;
};

// Offers to pack the jewel or skip it after the show. No day opens it.
class ShowRingWindow : public UIWindow {
public:
    static constexpr float PACK_DELAY = 1;
    static constexpr float SKIP_DELAY = 2;
    // What the callback is told.
    static constexpr int SKIPPED = 1;
    static constexpr int PACKED = 2;

    OptionalRef<Node> continueButton;
    OptionalRef<Node> btn_skip;
    Ref<Node> btn_pack;

    COPIED_FIELDS(UIWindow, continueButton, btn_skip, btn_pack)

    void AddCallback(std::function<void(int)> action) { callback = std::move(action); }
    void OnPack();
    void OnSkip();

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::function<void(int)> callback;
};

}  // namespace bauble
