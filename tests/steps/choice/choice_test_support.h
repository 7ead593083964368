// What the choice tests share: the level's HUD, and a step that stands for the steps that a branch starts.
#pragma once

#include "content/shell/sound.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/choice/choose_color_paint_step.h"
#include "steps/choice/choose_decoration_step.h"
#include "steps/framework/abstract_step.h"
#include "support/progression_test.h"

namespace bauble {

// Takes the workpiece into its slot and ends when told to.
class StandInStep : public AbstractStep {
public:
    // Has to be set before SetTarget, since the base class gets it through GetTargetSlot.
    // AddStandIn does so.
    Ref<Node> slot;
    Ref<Node> target;
    bool started = false;
    bool finish = false;

    EStep StepType() const override { return EStep::Spray; }
    // The target is stored first, so Target() already gives the new workpiece while
    // OnTargetChanged runs.
    void SetTarget(Ref<Node> value) override {
        target = value;
        OnTargetChanged(value, 0);
    }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    // Sets started for the tests to see, then waits on finish. Nothing here sets or resets finish:
    // a test must set it to end the step, and one set beforehand would not hold the step at all.
    Routine StartStep() override {
        started = true;
        co_await WaitUntil([this] { return finish; });
    }

protected:
    Ref<Node> GetTargetSlot() const override { return slot; }
};

class ChoiceTest : public ProgressionTest {
protected:
    ChoiceTest() {
        SoundFacade();
        RunFrames();
    }

    // Fills hud, which is null until then. It may be called again in one test to move on to
    // another level.
    void OpenHud(int level) {
        LoadMain(level);
        hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        RunFrames();
    }

    // Inactive, as a level holds it.
    static Ref<StandInStep> AddStandIn(const char* name) {
        // Switched off before the step is added, so the step is not active even for a moment. The
        // slot hangs below this node and becomes active along with it.
        const Ref<Node> node = Node::Create(name);
        node->SetActive(false);
        Ref<StandInStep> step = node->Add<StandInStep>();
        step->slot = Node::Create(std::string(name) + "Slot", node);
        return step;
    }

    struct PaintChoice {
        Ref<ChooseColorPaintStep> choice;
        Ref<StandInStep> spray;
        Ref<StandInStep> marble;
    };
    static PaintChoice AddPaintChoice() {
        PaintChoice made{Node::Create("ChooseColorPaintStep")->Add<ChooseColorPaintStep>(),
                         AddStandIn("Spray"), AddStandIn("Marble")};
        made.choice->targetSlot = Node::Create("Slot");
        made.choice->sprayColorStep = made.spray;
        made.choice->marbleStep = made.marble;
        return made;
    }

    struct DecorationChoice {
        Ref<ChooseDecorationStep> choice;
        Ref<StandInStep> holder;
        Ref<StandInStep> decoration;
    };
    static DecorationChoice AddDecorationChoice() {
        // Built in declared order too, with the holder before the decoration.
        DecorationChoice made{Node::Create("ChooseDecorationStep")->Add<ChooseDecorationStep>(),
                              AddStandIn("Holder"), AddStandIn("Decoration")};
        made.choice->targetSlot = Node::Create("Slot");
        made.choice->placeHolderStep = made.holder;
        made.choice->d3dDecorationStep = made.decoration;
        return made;
    }

    // Runs the step as a controller does; the routine belongs to the step.
    RoutineHandle Run(Ref<AbstractStep> step, Ref<Node> workpiece = nullptr) {
        // The node is switched on first, and the workpiece is given before the step starts.
        // Without a workpiece SetTarget is left out, and the step keeps the target it has.
        step->node->SetActive(true);
        if (workpiece) step->SetTarget(workpiece);
        return step->StartRoutine(step->StartStep());
    }

    Ref<MainWindow> hud;
};

}  // namespace bauble
