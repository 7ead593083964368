// The placement: the necklace slides in, and the player drags the polished glass piece onto its slot, where
// it snaps in. From then on the step's Target is the necklace.
#pragma once

#include "platform/particles/particle_system.h"
#include "progression/customers/jewel_holder.h"
#include "shell/effects/drag_motion.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class MainWindow;
class PolishableJewelPiece;

class PlaceJewelStep : public AbstractStep {
public:
    static constexpr float PIECE_SECONDS = 0.6f;
    static constexpr float NECKLACE_SECONDS = 1.2f;
    // Where the necklace comes down from, above its place.
    static inline const Vec3 NECKLACE_START{0, 0.5f, 0};

    // Where the glass piece waits.
    Ref<Node> objectiveWrap;
    Ref<Node> holderSlot;
    // On the glass piece's side of the workpiece.
    Ref<DragMotion> dragMotion;
    Ref<ParticleSystem> blinkParticle;

    COPIED_FIELDS(AbstractStep, objectiveWrap, holderSlot, dragMotion, blinkParticle)

    EStep StepType() const override { return EStep::PlaceJewelToNecklace; }
    void SetTarget(Ref<Node> value) override;
    // The necklace, once the workpiece is handed over.
    Ref<Node> Target() const override { return jewelHolder->node; }
    float Score() const override { return score; }
    Routine StartStep() override;

    Ref<bauble::JewelHolder> JewelHolder() const { return jewelHolder; }
    bool IsFinished() const { return isFinished; }

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }
    void OnTargetChanged(Ref<Node> value, float time) override;
    void Start() override;

private:
    void Update() override;
    void onApproachJewelSlot();
    void showAntsLine(bool isShow);

    OptionalRef<bauble::JewelHolder> jewelHolder;
    bool isFinished = false;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<PolishableJewelPiece> polishableJewelPiece;
    OptionalRef<Node> target;
    float score = 0;
};

}  // namespace bauble
