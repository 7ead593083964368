#pragma once

#include "platform/animation/spline.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/image.h"
#include "progression/hud/main_window.h"
#include "shell/effects/sculpture_move.h"
#include "shell/windows/ui_utils.h"
#include "steps/framework/abstract_step.h"
#include "steps/signature/signature_window.h"

namespace bauble {

// The player types a name, picks a lettering, and engraves the name inside the ring by holding a finger
// down while the engraver runs along it.
class SignatureStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "SignatureStep";
    static constexpr const char* SIGNATURE_GO = "signatureGo";
    static constexpr float HAND_OVER_SECONDS = 1;
    // Where the lettering lies in the ring's mesh, whose axis is its z; a spoon ring's mesh has its axis
    // along x, and the lettering is turned so that it runs along the band all the same, across the middle
    // of the band, which is narrower than a nut's.
    static inline const Vec3 LETTERING_POSITION{0, 0, -0.002f};
    static inline const Vec3 LETTERING_ANGLES{90, 0, 0};
    static inline const Vec3 SPOON_LETTERING_ANGLES{90, 90, 0};
    static constexpr float TOOL_OFF_DELAY = 0.5f;
    static constexpr float END_WAIT = 2.5f;
    static constexpr const char* TAP_TIP = "TAP & HOLD TO ENGRAVE ";

    Ref<Node> objectiveWrap;
    // The least depth of the ring's mesh along its z that can be engraved.
    float min = 0.01f;
    // Of the fill, each second that the finger is held.
    float sculptureSpeed = 0.5f;

    COPIED_FIELDS(AbstractStep, objectiveWrap, min, sculptureSpeed)

    EStep StepType() const override { return EStep::Signature; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    Routine StartStep() override;

    // The part of the lettering that is engraved first and last, from the name's length in characters.
    struct FillRange {
        float start;
        float end;
    };
    static FillRange FillRangeOf(int characters);

    Ref<SignatureWindow> Window() const { return signatureWindow; }
    Ref<Node> SignatureGo() const { return signatureGo; }
    float Fill() const { return mask ? mask->fillAmount : 0; }

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }
    void OnDestroy() override;

private:
    // The hold that engraves: anywhere on the scene, and never one that began on a window.
    void Update() override { hold.Follow(); }
    void engrave(float end);
    Routine complete();

    bool isDone = false;
    UIUtils::SceneHold hold;
    OptionalRef<Node> signatureGo;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<SignatureWindow> signatureWindow;
    OptionalRef<Node> target;
    OptionalRef<Image> mask;
    OptionalRef<SplineFollower> follower;
    OptionalRef<ParticleSystem> tool;
    OptionalRef<SculptureMove> wobble;
};

}  // namespace bauble
