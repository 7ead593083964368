// What the glass steps' tests share: the HUD, the glass workpiece with a bottle in it, as the level's choice
// leaves it, and the shipped templates of the steps.
#pragma once

#include "content/workpieces/bottles.h"
#include "platform/render/camera.h"
#include "steps/choice/choice_test_support.h"
#include "steps/choice/choose_bottle_step.h"
#include "steps/framework/objectives.h"

namespace bauble {

class GlassTest : public ChoiceTest {
protected:
    GlassTest() { OpenHud(7); }

    // An inactive copy of a step's template, as the level holds it.
    template <class Step>
    static Ref<Step> AddStep(const char* key) {
        const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
        step->SetActive(false);
        return step->Get<Step>();
    }

    // The glass workpiece with that bottle in it, in the choice's slot.
    Ref<JewelObjective> Workpiece(int bottleId) {
        const Ref<Node> root = Node::Create("GlassWorkpiece");
        Ref<JewelObjective> glass = root->Add<JewelObjective>();
        glass->model = Node::Create("Model", root);
        glass->jewelPieceSlot = Node::Create("JewelPieceSlot", root);
        glass->jewelPieceSlot->SetActive(false);
        const Ref<ChooseBottleStep> choice = AddStep<ChooseBottleStep>("ChooseBottleStep");
        choice->node->SetActive(true);
        choice->SetTarget(root);
        choice->updateObjective(bottleId);
        root->SetParent(nullptr, Keep::World);
        choice->node->SetActive(false);
        return glass;
    }

    // Looks at the step as the level does, rather than at the counter that the day opens on.
    static void Watch(Ref<AbstractStep> step) {
        for (Ref<Camera> camera : Scenes::FindAll<Camera>()) {
            if (camera != Camera::Main()) camera->node->SetActive(false);
        }
        step->virtualCamera->SetEnabled(false);
        step->virtualCamera->SetEnabled(true);
    }

    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
};

}  // namespace bauble
