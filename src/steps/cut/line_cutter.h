// The saw of the spoon cut. Each press runs one pass of it along authored curves, down through the spoon and
// back up; lifting the finger sends it back the way it came at double speed, and it rests at either end of
// the pass until the next press. The spoon is through after a second of sawing near the bottom of the pass,
// or as soon as the blade reaches the very bottom.
#pragma once

#include "platform/animation/animator.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/particles/particle_system.h"
#include "platform/tweens/tween.h"
#include "steps/cut/saw_sound.h"

namespace bauble {

class FireShootCtrl;

enum class LineCutterStatus { Touched, CutOff, CutDone };

class LineCutter : public Component {
public:
    // The end value of a pass, and its length in seconds.
    static constexpr float PASS_END = 3;
    // Within this of the bottom of the pass the blade is through.
    static constexpr float BOTTOM_BAND = 0.001f;
    // Within this of the bottom, and above the band above, the blade is in the spoon.
    static constexpr float CUTTING_BAND = 0.01f;

    // Parts of a saw that the loaded model brings with it instead; none of them is used.
    OptionalRef<Node> model;
    OptionalRef<ParticleSystem> cuttingParticle;
    OptionalRef<Animator> cutterAnimator;
    // The saw's z angle in degrees and its height over its start, over a pass from 0 to PASS_END.
    Curve rotationCurve;
    Curve moveCurve;
    // Cut progress a second while the blade is in the spoon.
    float cutSpeed = 1;

    COPIED_FIELDS(Component, model, cuttingParticle, cutterAnimator, rotationCurve, moveCurve, cutSpeed)

    // Loads the saw model of that key in place of the last, with its sounds.
    void SetCutterModel(const std::string& modelKey);
    // Makes the pass, standing at its start.
    void Init();
    // The finger comes down: the saw runs on through its pass.
    void BeginCutDown();
    // The finger lifts: unless the spoon is through, the saw goes back at double speed.
    void EndCutDown();
    bool IsCutted() const { return isCutted; }
    float CutProgress() const { return currectProcess; }
    // The smallest value of the curve at 0, step, 2 step, ... below PASS_END; the highest float for none.
    static float getMinCurveValue(const Curve& curve, float step);

    // Heard with CutOff the first time the spoon is through, and with CutDone at the end of the pass after.
    Event<LineCutterStatus> cutEvent;
    // The progress, from 0; 1 and more is through.
    Event<float> cutProcess;

    template <class T, class Owner>
    void AddCutEvent(Owner* owner, void (T::*method)(LineCutterStatus)) {
        cutEvent.Add(owner, method);
    }
    void RemoveCutEvent(Ref<Object> owner) { cutEvent.Remove(owner); }
    template <class T, class Owner>
    void AddCutProcessEvent(Owner* owner, void (T::*method)(float)) {
        cutProcess.Add(owner, method);
    }
    void RemoveCutProcessEvent(Ref<Object> owner) { cutProcess.Remove(owner); }

    void PlayCutterIdleSound();
    void PlayCutteringSound();
    void StopCutteringSound();
    void HideCuttingSound();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Update() override;
    void onPass(float value);
    void onPassEnd();
    void onCutting();
    void onStopCut();
    void onCutOff();
    void onCutFinished() { cutEvent.Raise(LineCutterStatus::CutDone); }

    OptionalRef<FireShootCtrl> cutParticle;
    bool needUpdateLT = false;
    bool isCutted = false;
    bool isCutOffsetFired = false;
    bool isSawing = false;
    Tween passTween;
    OptionalRef<Node> lastCutter;
    float currectProcess = 0;
    OptionalRef<ISawSound> sawSound;
    Vec3 startPosition;
    float minMoveCurveValue = 0;
    // +1 while the pass stands at its start or runs forwards from it, -1 from its end.
    float passSign = 1;
};

}  // namespace bauble
