// The saw of the nut cut: it rocks down through the nut along authored curves while the finger is held, and
// goes back up fast when it lifts.
#pragma once

#include <functional>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/base/curve.h"
#include "platform/physics/physics.h"
#include "platform/tweens/tween.h"
#include "steps/cut/saw_sound.h"

namespace bauble {

enum class CutterStatus { Origin, TouchCuttable, CutDown };

class Cutter : public Component, public TriggerListener {
public:
    // What the pass moves and turns; the saw is a child of it.
    Ref<Node> pivotTransform;
    // The length of a pass in seconds, and its end value.
    float moveTime = 3;
    // The pivot's z angle in degrees and its world height, over a pass from 0 to moveTime.
    Curve rotationCurve;
    Curve moveCurve;
    // The sparks' object, which the step gives.
    OptionalRef<Node> cutParticle;
    OptionalRef<Node> sawModel;
    int moveDirection = 1;
    CutterStatus cutterStatus = CutterStatus::Origin;

    COPIED_FIELDS(Component, pivotTransform, moveTime, rotationCurve, moveCurve, cutParticle, moveDirection)

    // Loads the saw model of that key in place of the last.
    void SetCutter(const std::string& modelKey);
    // One cut: it runs until the saw is through and its pass has ended.
    Routine StartMoveDown(int direction);
    // What the running cut last reported.
    CutterStatus LastStatus() const { return lastStatus; }
    // The finger comes down, and goes up.
    void MoveDown();
    void InverseMoveDown();
    void setCutting(bool isOn);
    bool IsCutting() const { return isCutting; }
    void IsPlayCutParticle(bool value) { canPlayParticle = value; }

    void PlayeIdleSound() { ISawSound->PlayToolIdleSound(); }
    void PlayCuttingEndSound() { ISawSound->PlayToolEndSound(); }
    void HideCuttingSound() { ISawSound->HideToolSound(); }
    void PlayCuttingSound();

    // Listeners hear the progress from 0 to 1 over both cuts.
    template <class T, class Owner>
    void AddCutProgressChangedEvent(Owner* owner, void (T::*method)(float)) {
        cutProgressChangedEvent.Add(owner, method);
    }
    void RemoveCutProgressChangedEvent(Ref<Object> owner) { cutProgressChangedEvent.Remove(owner); }

    void OnTriggerEnter(Ref<Collider> other) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void onPass(float value);
    void onPassEnd();

    OptionalRef<Node> lastCutter;
    OptionalRef<Animator> animator;
    bool animatorAutoPlay = false;
    Tween moveDownDescr;
    bool isCutting = false;
    OptionalRef<bauble::ISawSound> ISawSound;
    Event<float> cutProgressChangedEvent;
    bool canPlayParticle = false;

    // The running cut.
    float downValue = 0;
    float maxValue = 0.106f;
    int direction = 1;
    bool isDown = false;
    CutterStatus lastStatus = CutterStatus::Origin;
};

}  // namespace bauble
