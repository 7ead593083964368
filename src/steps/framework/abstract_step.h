#pragma once

#include "platform/render/virtual_camera.h"
#include "platform/scene/component.h"
#include "steps/framework/e_step.h"

namespace bauble {

// One crafting operation of a level. It lies inactive in the level's scene until a controller runs it:
//
//     step->node->SetActive(true);         // wakes it
//     step->SetTarget(workpiece);          // hands it the workpiece, as the step's kind prescribes
//     co_await controller.StartRoutine(step->StartStep());
//     step->node->SetActive(false);        // its results stay readable
//
// A step never calls its controller, and runs once: a retry is a new instance.
class AbstractStep : public Component {
public:
    // Made live when the step starts; may be empty.
    OptionalRef<VirtualCamera> virtualCamera;

    COPIED_FIELDS(Component, virtualCamera)

    virtual EStep StepType() const = 0;
    virtual void SetTarget(Ref<Node> value) = 0;
    // The workpiece that the step holds, or the one it made.
    virtual Ref<Node> Target() const = 0;
    // Read once the routine has ended.
    virtual float Score() const = 0;
    // The step itself; its end is the step's end.
    virtual Routine StartStep() = 0;
    // Left out of the progress points.
    virtual bool IsIgnoreStep() const { return false; }

protected:
    // Overrides call these first.
    void Awake() override {}
    void Start() override;

    // Where the workpiece goes; empty leaves it where it is.
    virtual Ref<Node> GetTargetSlot() const = 0;
    // Moves the workpiece into the slot's origin over `time` seconds, with the slot's rotation and unit
    // scale; with no time, there and then.
    virtual void OnTargetChanged(Ref<Node> target, float time);
    void SwitchCamera(Ref<VirtualCamera> camera);
};

}  // namespace bauble
