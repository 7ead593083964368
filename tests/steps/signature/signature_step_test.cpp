// The name typed, its lettering picked and engraved by a held finger, on a finished ring under the HUD.
#include "steps/signature/signature_step.h"

#include "content/shell/sound.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/mask.h"
#include "shell/windows/ui_manager.h"
#include "support/ending_level.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

constexpr int SIGNATURE_LEVEL = 11;

// Holds one ring with its signature step and running routine. StartStep brings them to the point
// where the window is open and the camera is in place; the tests then act through the pointer and
// the keyboard.
class SignatureStepTest : public ProgressionTest {
protected:
    SignatureStepTest() {
        SoundFacade();
        RunFrames();
    }

    void StartStep(ObjectiveType kind = ObjectiveType::Nut) {
        LoadMain(SIGNATURE_LEVEL);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        ring = FinishedRing();
        const Ref<Node> model = ring->GetInChildren<MeshRenderer>()->node;
        // A quarter turn about y carries the mesh's z axis onto the workpiece's x.
        model->SetLocalEulerAngles({0, 90, 0});
        ring->Get<BaseObjective>()->SetObjectiveType(kind);
        step = Instantiate(Assets::LoadTemplate(SignatureStep::TEMPLATE_KEY))->Get<SignatureStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        // The window is opened by the running routine, so frames must pass before it can be used.
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to be
        // void.
        ASSERT_TRUE(RunUntil([&] { return bool(step->Window()); }, 2));
        RunSeconds(1.2f);
        // As the rig leaves it once the blend is over.
        const Ref<Node> view = step->virtualCamera->node;
        Camera::Main()->node->SetPosition(view->Position());
        Camera::Main()->node->SetRotation(view->Rotation());
        Camera::Main()->fieldOfView = step->virtualCamera->fieldOfView;
        // The counter's camera, which a level's scene leaves off, is not in the way of the pictures.
        for (Ref<Camera> each : Scenes::FindAll<Camera>()) {
            if (each->node->name == "Shop Camera") each->SetEnabled(false);
        }
    }

    // The name is held by two labels, one under the mask and one plain. Both are found by their
    // path in the template, so renaming a node there breaks these lookups.
    Ref<Text> Engraved() const { return step->SignatureGo()->Find("Canvas/mask/sculptureText")->Get<Text>(); }
    Ref<Text> Plain() const { return step->SignatureGo()->Find("Canvas/normal")->Get<Text>(); }

    void TypeName(const std::string& name) {
        // The tap gives the field the focus that typing needs. Text already in the field is not
        // cleared here.
        Tap(step->Window()->inputField->node);
        Type(name);
        RunFrames(2);
    }

    static Color LabelColor(Ref<Toggle> toggle) {
        return toggle->node->GetInChildren<Text>(Search::All)->color;
    }

    // A point at mid-width, a little above the middle: (270, 576) on a 540 by 960 screen.
    static Vec2 Scene() { return {0.5f * Screen::Width(), 0.6f * Screen::Height()}; }

    Ref<Node> ring;
    Ref<SignatureStep> step;
    // Kept so that the tests can tell when the step has ended by itself.
    RoutineHandle routine;
};

// The range is centred on 0.5 and widens by 0.1 at each end for every two characters: 5 characters
// give 0.2 to 0.8. From 8 on it is the full 0 to 1, so 12 gives no more.
TEST(SignatureFillTest, TheEngravedPartGrowsWithTheNamesLengthInCharacters) {
    const struct {
        int characters;
        float start, end;
    } cases[] = {{0, 0.4f, 0.6f}, {1, 0.4f, 0.6f}, {2, 0.3f, 0.7f}, {3, 0.3f, 0.7f}, {4, 0.2f, 0.8f},
                 {5, 0.2f, 0.8f}, {6, 0.1f, 0.9f}, {7, 0.1f, 0.9f}, {8, 0, 1},       {12, 0, 1}};
    for (const auto& each : cases) {
        const SignatureStep::FillRange range = SignatureStep::FillRangeOf(each.characters);
        EXPECT_NEAR(range.start, each.start, 1e-6f) << each.characters;
        EXPECT_NEAR(range.end, each.end, 1e-6f) << each.characters;
    }
}

TEST_F(SignatureStepTest, ATypedNameIsEngravedOnlyWhileTheFingerIsHeldAndStaysOnTheRing) {
    StartPictures();
    StartStep();
    const Ref<SignatureWindow> window = step->Window();
    // With no name typed there is nothing to confirm or to letter, so both controls start hidden.
    EXPECT_FALSE(window->doneButton->node->IsShown());
    EXPECT_FALSE(window->fontToggles->IsShown());

    // Accents count as one character each.
    TypeName("Zoé");
    EXPECT_EQ(Engraved()->text, "Zoé");
    EXPECT_EQ(Plain()->text, "Zoé");
    EXPECT_TRUE(window->doneButton->node->IsShown());
    const std::vector<Ref<Toggle>> toggles = window->Toggles();
    // The third toggle is used below, so a shorter list must stop the test here.
    ASSERT_GE(toggles.size(), 3u);
    Tap(toggles[2]->node);
    EXPECT_EQ(Engraved()->font, window->sculptureFont[2]);
    EXPECT_EQ(Plain()->font, window->normalFont[2]);
    EXPECT_EQ(LabelColor(toggles[2]), SignatureWindow::LABEL_ON);
    EXPECT_EQ(LabelColor(toggles[0]), SignatureWindow::LABEL_OFF);
    Tap(window->doneButton->node);
    RunFrames(2);
    // Three characters start the fill at 0.3. Counting the name's four UTF-8 bytes instead would
    // give 0.2.
    EXPECT_FLOAT_EQ(step->Fill(), 0.3f);
    EXPECT_FALSE(window->inputField->node->IsShown());
    TakePicture("engraving_start");

    Press(Scene());
    RunSeconds(0.3f);
    Release();
    RunFrames(2);
    const float reached = step->Fill();
    // The first 0.3 is where the fill starts, the second the seconds held; the fill grows by the
    // sculpture speed for each second. The tolerance covers the frames around press and release.
    EXPECT_NEAR(reached, 0.3f + 0.3f * step->sculptureSpeed, 0.03f);
    TakePicture("engraving_middle");
    RunSeconds(0.5f);
    // Half a second without a finger down must leave the fill exactly where it stopped.
    EXPECT_FLOAT_EQ(step->Fill(), reached);

    Press(Scene());
    // The second hold carries on from the fill reached. The window goes while the finger is still
    // down, and the routine gets further time to finish after that.
    ASSERT_TRUE(RunUntil([&] { return !step->Window(); }, 3));
    Release();
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 4));
    EXPECT_TRUE(Engraved()->node->IsShown());
    // As a child of the ring, the lettering moves along with it after the step.
    EXPECT_TRUE(step->SignatureGo()->IsChildOf(ring));
    EXPECT_FALSE(step->SignatureGo()->Find("Canvas/mask")->Get<Mask>()->IsEnabled());
    TakePicture("engraving_end");
}

TEST_F(SignatureStepTest, AHoldOnTheSettingsEngravesNothingAndAHoldOnTheSceneThenDoes) {
    StartStep();
    TypeName("Ada");
    Tap(step->Window()->doneButton->node);
    RunFrames(2);
    const float start = step->Fill();
    HoldOnTheSettings();
    // Compared exactly, since a hold on the settings must not move the fill at all.
    EXPECT_EQ(step->Fill(), start);

    // The same step then has to answer a hold on the scene, which shows that the place of the
    // finger made the difference and not a step that was deaf to input.
    Press(Scene());
    RunSeconds(0.3f);
    Release();
    EXPECT_GT(step->Fill(), start);
}

// The whole ring shows, side to side, between the day's title and the progress, on a tall, a common and a
// wide screen.
TEST_F(SignatureStepTest, TheRingFitsBetweenTheTitleAndTheProgressOnEveryScreenShape) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(540, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The screen size is set before the step starts, so that window and camera are set up for
        // this shape.
        StartPictures(int(size.x), int(size.y));
        StartStep();
        const Ref<MeshRenderer> model = ring->GetInChildren<MeshRenderer>();
        const Mat4 toWorld = model->node->LocalToWorld();
        // The limits start inverted, so the first vertex replaces both.
        float left = INFINITY, right = -INFINITY;
        // Each vertex is projected by itself, because the corners of a bounding box can reach
        // further on screen than the ring does.
        for (Vec3 vertex : model->mesh->Data().vertices) {
            const float x = Camera::Main()->WorldToScreenPoint(Vec3(toWorld * Vec4(vertex, 1))).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // At 540 pixels wide, the ring must stay between 10.8 and 529.2 and span more than 243.
        EXPECT_GT(left, 0.02f * size.x);
        EXPECT_LT(right, 0.98f * size.x);
        // Not so small that the lettering is lost.
        EXPECT_GT(right - left, 0.45f * size.x);
        const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
        // The ring takes the place of the tool here, and an empty result means that it covers none
        // of the controls, the slider included.
        EXPECT_EQ(CoveredByTool(*hud, ring, {step->Window()->slider->node}), "");
        TakePicture(fmt::format("engraving_layout_{}x{}", size.x, size.y));
        // The next round builds its own ring and step, so these must be gone first or they would
        // share the scene with them.
        step->node->Destroy();
        ring->Destroy();
        RunFrames();
    }
}

TEST_F(SignatureStepTest, TheNameIsPlainTextOfAFewCharactersWhateverIsTyped) {
    StartStep();
    // The input mixes markup, a control character and two bytes that never occur in valid UTF-8.
    TypeName("<b>Ann</b>\x01\xff\xfe");
    // With rich text off, typed tags remain plain letters and cannot style the label.
    EXPECT_FALSE(Engraved()->richText);
    EXPECT_FALSE(Plain()->richText);
    // Kept within the field's limit, as valid text without control characters.
    const std::string& name = step->Window()->inputField->Value();
    EXPECT_LE(step->Window()->inputField->Length(), step->Window()->inputField->characterLimit);
    EXPECT_EQ(name.find('\x01'), std::string::npos);
    EXPECT_EQ(Engraved()->text, name);
    // Accents are kept, and each counts as one character.
    step->Window()->inputField->SetValue("");
    TypeName("Zoë Åsa");
    EXPECT_EQ(Engraved()->text, "Zoë Åsa");
    // Three letters, a space and three letters make 7, though they take 9 bytes in UTF-8.
    EXPECT_EQ(step->Window()->inputField->Length(), 7);
    // A character that no lettering has draws as something and hurts nothing.
    step->Window()->inputField->SetValue("丸");
    step->Window()->SetName();
    RunFrames(2);
    TakePicture();
}

TEST_F(SignatureStepTest, OnASpoonRingTheLetteringRunsAlongTheBand) {
    StartStep(ObjectiveType::Line);
    const Ref<Node> lettering = step->SignatureGo();
    // The spoon's mesh has its axis along x: the text's lines stack along it.
    EXPECT_THAT(lettering->LocalRotation() * UP, IsNear(Vec3(1, 0, 0), 1e-4f));
    // Two axes fix the whole rotation: with up along x and forward along -y, the text's right
    // points along -z.
    EXPECT_THAT(lettering->LocalRotation() * Vec3(0, 0, 1), IsNear(Vec3(0, -1, 0), 1e-4f));
    // Across the middle of the band, which on a spoon leaves little room at its edges.
    const Bounds band = ring->GetInChildren<MeshRenderer>()->mesh->GetBounds();
    // Only the x of the band's centre is used; the other two coordinates stay at zero.
    EXPECT_THAT(lettering->LocalPosition(), IsNear(Vec3(band.Center().x, 0, 0), 1e-6f));
}

TEST_F(SignatureStepTest, ARingTooThinToEngraveEndsTheStepAtOnce) {
    LoadMain(SIGNATURE_LEVEL);
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    ring = FinishedRing();
    const Ref<MeshRenderer> renderer = ring->GetInChildren<MeshRenderer>();
    // The ring gets a mesh built from a copy of the data, so flattening it leaves the one it came
    // with alone.
    const Asset<Mesh> flat = MakeAsset<Mesh>(renderer->mesh->Data());
    for (Vec3& vertex : flat->Edit().vertices) vertex.z *= 0.1f;
    // The bounds have to follow the edited vertices, or the ring would still measure as thick as
    // before.
    flat->RecalculateBounds();
    renderer->mesh = flat;
    step = Instantiate(Assets::LoadTemplate(SignatureStep::TEMPLATE_KEY))->Get<SignatureStep>();
    step->node->SetActive(true);
    step->SetTarget(ring);
    // Started by hand because StartStep waits for a window, and here none may open.
    routine = step->StartRoutine(step->StartStep());
    RunFrames(2);
    // Two frames are enough for the routine to end, with neither lettering nor window left behind.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(step->SignatureGo());
    EXPECT_FALSE(step->Window());
}

}  // namespace
}  // namespace bauble
