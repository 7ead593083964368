// The end of a level as its controller plays it: a finished ring, the show and the photo with its result
// window, on the workbench of "Main" under the HUD.
#pragma once

#include <functional>

#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "progression/customers/customer_window.h"
#include "progression/flow/choose_mechanic_window.h"
#include "progression/flow/game_controller.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/framework/objectives.h"
#include "steps/photo/take_photo_step.h"
#include "steps/photo/take_photo_window.h"
#include "steps/show/ring_show_step.h"
#include "support/progression_test.h"

namespace bauble {

// The ring as the grind leaves it: a nut workpiece whose model is the finished ring, its axis towards the
// camera.
inline Ref<Node> FinishedRing() {
    Ref<Node> root = Node::Create("Nut_Steel");
    root->SetActive(false);
    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
    const Ref<Node> model = ring->Find("Model");
    model->SetParent(root, Keep::Local);
    ring->Destroy();
    model->Add<MeshCollider>()->SetMesh(model->Get<MeshRenderer>()->mesh);
    root->layer = Layer::Cuttable;
    root->Add<NutObjective>()->model = model;
    root->SetActive(true);
    root->SetPosition({0, stage::BENCH_TOP + 0.1f, 0});
    root->SetEulerAngles({0, 90, 0});
    return root;
}

// Plays the show and the photo as the level's controller does, then reports the level's end.
class EndingLevel : public Component {
public:
    static inline int score = 2;
    static inline Ref<EndingLevel> instance;
    // What the finishing steps put on the ring before the show, if anything.
    static inline std::function<void(Ref<Node> ring)> finish;

    Ref<RingShowStep> show;
    Ref<TakePhotoStep> photo;
    bool showEnded = false;
    bool photoEnded = false;
    // On the game's clock.
    double showStart = 0;
    double showEnd = 0;

protected:
    void Start() override {
        instance = this;
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        // As the step before the show leaves the camera.
        const Ref<Camera> main = Camera::Main();
        main->node->SetPosition(stage::SHOW_VIEW.position);
        main->node->SetEulerAngles(stage::SHOW_VIEW.angles);
        main->fieldOfView = stage::SHOW_FIELD_OF_VIEW;
        show = Instantiate(Assets::LoadTemplate(RingShowStep::TEMPLATE_KEY), node)->Get<RingShowStep>();
        photo = Instantiate(Assets::LoadTemplate(TakePhotoStep::TEMPLATE_KEY), node)->Get<TakePhotoStep>();
        const Ref<Node> ring = FinishedRing();
        if (finish) finish(ring);
        StartRoutine(play(ring));
    }

private:
    Routine play(Ref<Node> ring) {
        show->node->SetActive(true);
        show->SetJewelType(FinalObjectiveType::Ring);
        show->SetTarget(ring);
        showStart = Time::Now();
        co_await StartRoutine(show->StartStep());
        showEnd = Time::Now();
        show->node->SetActive(false);
        showEnded = true;

        photo->node->SetActive(true);
        photo->SetTarget(show->Target());
        photo->SetJewelType(FinalObjectiveType::Ring);
        photo->SetGameScore(score);
        photo->hasPacking = false;
        co_await StartRoutine(photo->StartStep());
        photo->node->SetActive(false);
        photoEnded = true;
        GameController::Instance()->OnGameFinished(score, FinalObjectiveType::Ring);
    }
};

class EndingTest : public ProgressionTest {
protected:
    EndingTest() {
        Assets::AddScene(GameController::FIRST_LEVEL_SCENE,
                         [] { Node::Create("NutRing")->Add<EndingLevel>(); });
    }
    ~EndingTest() override { EndingLevel::finish = nullptr; }

    // Loads "Main" on this level and goes through the counter and the choice to the ending.
    void StartEnding(int level, int score) {
        EndingLevel::score = score;
        EndingLevel::instance = nullptr;
        LoadMain(level);
        RunFrames(3);
        if (level > 0) {
            ASSERT_TRUE(RunUntil([] { return bool(Main<CustomerWindow>()); }, 2));
            Tap(Main<CustomerWindow>()->normalAcceptButton->node);
            ASSERT_TRUE(RunUntil([] { return bool(Main<ChooseMechanicWindow>()); }, 2));
            Tap(Main<ChooseMechanicWindow>()->node->Find("Choices/Nut"));
        }
        ASSERT_TRUE(RunUntil([] { return bool(EndingLevel::instance); }, 2));
    }

    template <class T>
    static Ref<T> Main() {
        return UIManager::Instance()->GetMainWindow().As<T>();
    }

    static Ref<EndingLevel> Level() { return EndingLevel::instance; }
};

}  // namespace bauble
