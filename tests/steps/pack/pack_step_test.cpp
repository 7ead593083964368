/*
 * Drives the packing step by taps on its window and by direct calls, and checks the box, its
 * colour, the scales, the camera and the step's end. The fixture loads the main scene with the
 * camera at the show view; Start then hands the step a jewel and its kind and runs it as a routine
 * that raises a flag when done. A pick in the window reaches the step, which shows a box and then
 * colours it, so the box comes first. A second fixture builds the older windows from the newer
 * one's template and tests them without the step.
 */
#include "steps/pack/pack_step.h"

#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/pack/pack_window2.h"
#include "steps/pack/pack_window_base.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;

// A necklace as the glass level will hand it over: a holder with its packing point.
Ref<Node> NecklaceFixture() {
    Ref<Node> necklace = Node::Create("Necklace");
    Ref<Node> point = Node::Create(PackStep::NECKLACE_POINT, necklace);
    // Half size, unlike the necklace's own scale of one, so that a pop which ends at one instead
    // of at the point's own scale is noticed.
    point->SetLocalScale(Vec3(0.5f));
    point->SetLocalPosition({0, 0.02f, 0});
    necklace->SetPosition(stage::SHOW_POSITION);
    return necklace;
}

// The tests read the camera, the HUD and the windows as global state, so the constructor brings up
// the main scene and its window before a step exists.
class PackStepTest : public ProgressionTest {
protected:
    PackStepTest() {
        LoadMain();
        RunFrames(3);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        const Ref<Camera> main = Camera::Main();
        // The step moves the camera relative to where it finds it and puts it back at the end. A
        // known place, angle and field of view give the tests something to compare with.
        main->node->SetPosition(stage::SHOW_VIEW.position);
        main->node->SetEulerAngles(stage::SHOW_VIEW.angles);
        main->fieldOfView = stage::SHOW_FIELD_OF_VIEW;
        RunFrames();
    }

    // Starts the step on the jewel, and gives its window once it has slid in.
    Ref<PackWindow2> Start(Ref<Node> jewel, FinalObjectiveType type) {
        // The jewel and its type are set before the routine starts, because StartStep takes no
        // arguments and has to find both on the step.
        step = Instantiate(Assets::LoadTemplate(PackStep::TEMPLATE_KEY))->Get<PackStep>();
        step->node->SetActive(true);
        step->SetTarget(jewel);
        step->SetJewelType(type);
        ended = false;
        // The step and the flag are parameters, not captures: a coroutine copies its parameters
        // into its own frame, while captures would die with this temporary lambda at the end of
        // the statement. The flag is a member of the fixture, so the pointer outlives this call.
        step->StartRoutine([](Ref<PackStep> packing, bool* done) -> Routine {
            co_await packing->StartRoutine(packing->StartStep());
            *done = true;
        }(step, &ended));
        RunSeconds(0.6f);
        return Scenes::Find<PackWindow2>();
    }

    // Looks an entry up by its id, since its place in the menu need not match the id. An id that
    // the menu lacks gives null, which a test would then dereference in its Tap.
    static Ref<ScrollMenuItem> Entry(Ref<HorizontalScrollMenu> menu, int id) {
        for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
            if (entry->MenuItemData().Id == id) return entry;
        }
        return nullptr;
    }

    // Reads the first material of the first renderer under the shown box, so a box must have been
    // picked before this is called.
    Color BoxColor() const {
        return step->LastShowBox()->GetInChildren<MeshRenderer>()->materials[0]->MainColor();
    }

    Ref<PackStep> step;
    // Set by the wrapper routine in Start after StartStep has run to its end, and cleared at each
    // Start.
    bool ended = false;
};

// The flag chooses between the box kind (true) and the kind of its colours (false). Earrings have
// no box and give None.
TEST(PackStepKindsTest, EachJewelHasItsBoxAndColourKinds) {
    EXPECT_EQ(PackStep::objectiveTypeToGameItemType(FinalObjectiveType::Ring, true), GameItemType::RingBox);
    EXPECT_EQ(PackStep::objectiveTypeToGameItemType(FinalObjectiveType::Ring, false),
              GameItemType::RingBoxColor);
    EXPECT_EQ(PackStep::objectiveTypeToGameItemType(FinalObjectiveType::Necklace, true),
              GameItemType::NecklaceBox);
    EXPECT_EQ(PackStep::objectiveTypeToGameItemType(FinalObjectiveType::Necklace, false),
              GameItemType::NecklaceBoxColor);
    EXPECT_EQ(PackStep::objectiveTypeToGameItemType(FinalObjectiveType::Earrings, true), GameItemType::None);
    const JewelColorPicker picker;
    EXPECT_EQ(picker.GetColors(0).ToVec4(), Color::Hex(0xFF0015).ToVec4());
    EXPECT_EQ(picker.GetColors(11).ToVec4(), BLACK.ToVec4());
    // The picker's ids run from 0 to 11, so -1 and 12 are the nearest ids outside on either side.
    // Both give the fallback colour instead of reading past the list.
    for (int outside : {-1, 12})
        EXPECT_EQ(picker.GetColors(outside).ToVec4(), JewelColorPicker::FALLBACK.ToVec4()) << outside;
}

TEST_F(PackStepTest, PacksARingInTheBoxAndColourThatThePlayerTaps) {
    StartPictures(270, 480);
    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
    ring->SetPosition(stage::SHOW_POSITION);
    // A scale other than one shows that the ring gets its own size back once the box has popped
    // up, and is not simply set to one.
    ring->SetLocalScale(Vec3(0.8f));
    // Taken before Start, because the step lowers the camera by CAMERA_DROP as it begins.
    const Vec3 cameraStart = Camera::Main()->node->Position();
    const Ref<PackWindow2> window = Start(ring, FinalObjectiveType::Ring);
    ASSERT_TRUE(window);
    EXPECT_EQ(ring->Parent(), step->ringOnBox);
    // The ring has a new parent by now but must not have moved in the world.
    EXPECT_THAT(ring->Position(), IsNear(stage::SHOW_POSITION, 1e-5f));
    EXPECT_THAT(Camera::Main()->node->Position(), IsNear(cameraStart - UP * PackStep::CAMERA_DROP, 1e-5f));
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, PackStep::CAMERA_FIELD_OF_VIEW);
    for (Ref<Node> box : step->PackingBox()->Children()) EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(window->btnConfirm->IsActive());

    // A colour before a box is ignored.
    Tap(window->packColorMenu->menuItemList[0]->node);
    EXPECT_FALSE(window->btnConfirm->IsActive());

    // The id comes from the entry itself, so the test does not depend on which colour the menu
    // puts third.
    const Ref<ScrollMenuItem> swatch = window->packColorMenu->menuItemList[2];
    const int colorId = swatch->MenuItemData().Id;
    // Both items are marked new by hand, so that the checks below prove that the picks cleared the
    // marks.
    State().GetGameItem(GameItemType::RingBox, 1)->IsNew = true;
    State().GetGameItem(GameItemType::RingBoxColor, colorId)->IsNew = true;
    Tap(Entry(window->packMenu, 1)->node);
    // Lets the pop of the box and the ring finish before their final scales are compared.
    RunSeconds(0.6f);
    EXPECT_EQ(step->LastShowBox(), step->PackingBox()->Child(1));
    EXPECT_THAT(step->LastShowBox()->Child(0)->Child(0)->LocalScale(), IsNear(ONE, 1e-5f));
    EXPECT_THAT(ring->LocalScale(), IsNear(Vec3(0.8f), 1e-5f));

    Tap(swatch->node);
    const Color picked = JewelColorPicker().GetColors(colorId);
    EXPECT_EQ(BoxColor().ToVec4(), picked.ToVec4());
    // The swatch shows the colour that the box took.
    EXPECT_EQ(swatch->icon->color.ToVec4(), picked.ToVec4());
    EXPECT_TRUE(step->particle->IsPlaying());
    EXPECT_FALSE(State().GetGameItem(GameItemType::RingBox, 1)->IsNew);
    EXPECT_FALSE(State().GetGameItem(GameItemType::RingBoxColor, colorId)->IsNew);
    TakePicture("packing-ring");

    Tap(window->btnConfirm);
    // Confirm hides at once, while the step still has its way out to play; the flag is therefore
    // still down here and rises within the limit below.
    EXPECT_FALSE(window->btnConfirm->IsActive());
    EXPECT_FALSE(ended);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 1));
    EXPECT_THAT(Camera::Main()->node->Position(), IsNear(cameraStart, 1e-5f));
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, stage::SHOW_FIELD_OF_VIEW);
    // The window stays, out of view.
    EXPECT_TRUE(window->node->IsActive());
    EXPECT_THAT(MiniLevels(), ElementsAre("miniLevelStarted Packing", "miniLevelCompleted Packing"));
}

// Covers what differs from a ring: another parent, the particle placed at the packing point, and a
// pop that scales that point while the necklace itself stays at one.
TEST_F(PackStepTest, ANecklaceRestsOnItsBoxAndPopsByItsPackingPoint) {
    const Ref<Node> necklace = NecklaceFixture();
    const Ref<Node> point = necklace->Find(PackStep::NECKLACE_POINT);
    const Ref<PackWindow2> window = Start(necklace, FinalObjectiveType::Necklace);
    ASSERT_TRUE(window);
    EXPECT_EQ(necklace->Parent(), step->necklaceOnBox);
    EXPECT_THAT(step->particle->node->Position(), IsNear(point->Position(), 1e-5f));
    EXPECT_EQ(step->PackingBox()->ChildCount(), 3);

    // Called on the step directly, past the window. The point drops to zero in the same call and
    // then grows back to its own 0.5.
    step->SelectBox(2);
    EXPECT_THAT(point->LocalScale(), IsNear(Vec3(0), 1e-6f));
    RunSeconds(0.6f);
    EXPECT_THAT(point->LocalScale(), IsNear(Vec3(0.5f), 1e-5f));
    EXPECT_THAT(necklace->LocalScale(), IsNear(ONE, 1e-5f));
    const Ref<ScrollMenuItem> swatch = window->packColorMenu->menuItemList[0];
    const int colorId = swatch->MenuItemData().Id;
    State().GetGameItem(GameItemType::NecklaceBoxColor, colorId)->IsNew = true;
    // Picked in the window, so that the window lets the colour through.
    Tap(Entry(window->packMenu, 2)->node);
    Tap(swatch->node);
    EXPECT_EQ(BoxColor().ToVec4(), JewelColorPicker().GetColors(colorId).ToVec4());
    EXPECT_FALSE(State().GetGameItem(GameItemType::NecklaceBoxColor, colorId)->IsNew);
}

TEST_F(PackStepTest, PickingTheShownBoxAgainDoesNothingAndAnotherHidesIt) {
    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
    Start(ring, FinalObjectiveType::Ring);
    step->SelectBox(0);
    RunSeconds(0.6f);
    // No time runs between this second pick and the checks, so a pop that started again would be
    // caught with its scale still near zero.
    step->SelectBox(0);
    EXPECT_THAT(step->PackingBox()->Child(0)->Child(0)->Child(0)->LocalScale(), IsNear(ONE, 1e-5f));
    EXPECT_THAT(step->LastShowBox()->Child(0)->Child(0)->LocalScale(), IsNear(ONE, 1e-5f));
    step->SelectBox(2);
    EXPECT_FALSE(step->PackingBox()->Child(0)->IsActive());
    EXPECT_TRUE(step->PackingBox()->Child(2)->IsActive());
    EXPECT_EQ(step->SelectedBoxId(), 2);
}

TEST_F(PackStepTest, AColourThatTheListLacksIsAnErrorAndTheBoxKeepsItsColour) {
    const Ref<Node> ring = Instantiate(Assets::LoadTemplate(workpieces::FINAL_RING));
    Start(ring, FinalObjectiveType::Ring);
    step->SelectBox(0);
    // Gives the box a colour that the list has, so that there is a known one to keep when the id
    // 40 fails.
    step->SelectBoxColor(3);
    const Color before = BoxColor();
    try {
        step->SelectBoxColor(40);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), std::string(PackStep::MISSING_COLOR) + "40");
    }
    EXPECT_EQ(BoxColor().ToVec4(), before.ToVec4());
}

// Builds an older window on the newer window's template, whose nodes it shares, and hangs it under
// the main window so that its tip appears in the HUD.
class OlderPackWindowsTest : public PackStepTest {
protected:
    template <class Window>
    Ref<Window> Make() {
        Ref<Node> root = InstantiateWindow(PackWindow2::TEMPLATE_KEY);
        // The root stays inactive while the components are swapped, and is activated only after
        // the confirm button and the parent are in place. Activated earlier, the window would meet
        // an unset button.
        root->SetActive(false);
        root->Get<PackWindow2>()->DestroyComponent();
        Ref<Window> window = root->Add<Window>();
        window->btnConfirm = root->Find("Content/Confirm");
        root->SetParent(UIManager::Instance()->GetMainWindow()->node, Keep::Local);
        root->SetActive(true);
        RunFrames();
        return window;
    }
    static Ref<MainWindow> Hud() { return UIManager::Instance()->GetMainWindow().As<MainWindow>(); }
};

TEST_F(OlderPackWindowsTest, TheBoxWindowAsksForABoxAndReportsThePick) {
    const Ref<PackWindow> window = Make<PackWindow>();
    EXPECT_EQ(Hud()->tips()->text, "SELECT A BOX");
    EXPECT_EQ(window->packMenu, window->node->GetInChildren<HorizontalScrollMenu>(Search::All));
    EXPECT_FALSE(window->btnConfirm->IsActive());
    window->SetPackConfig(Assets::Load<HorizontalScrollMenuConfig>("RingPackMenuConfig"));
    std::vector<int> picked;
    window->SetItemCallback([&](int id, const std::string&) { picked.push_back(id); });
    // Unlike in the newer window, confirm is already offered here before the player has tapped an
    // entry.
    EXPECT_TRUE(window->btnConfirm->IsActive());
    Tap(Entry(window->packMenu, 2)->node);
    EXPECT_THAT(picked, ElementsAre(2));
    EXPECT_EQ(window->SelectedId(), 2);
    bool completed = false;
    window->completeCallback = [&] { completed = true; };
    window->OnConfirm();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(window->node->IsActive());
}

TEST_F(OlderPackWindowsTest, AColourWindowOfOneColourPicksItByItself) {
    const Ref<PackColorWindow> window = Make<PackColorWindow>();
    EXPECT_EQ(Hud()->tips()->text, "SELECT A COLOR");
    std::vector<int> picked;
    window->SetItemCallback([&](int id, const std::string&) { picked.push_back(id); });
    window->filterdData = {{.Id = 7, .IconSpriteRef = "ui/swatch"}};
    // A copy of the loaded config is cut down to one entry, since changing the shared asset would
    // reach whatever else uses it.
    auto single = MakeAsset<HorizontalScrollMenuConfig>(
        *Assets::Load<HorizontalScrollMenuConfig>("RingPackColorMenuConfig"));
    single->menuItemDatas.resize(1);
    single->menuItemDatas[0].Id = 7;
    window->SetPackConfig(single);
    // With a single entry there is nothing to choose: the menu and the tip hide and id 7 counts as
    // selected at once, but the callback hears of it only after ONLY_ITEM_DELAY.
    EXPECT_EQ(window->packMenu->GetMenuItemCount(), 1);
    EXPECT_FALSE(window->packMenu->node->IsActive());
    EXPECT_FALSE(Hud()->tips()->node->Parent()->IsActive());
    EXPECT_EQ(window->SelectedId(), 7);
    EXPECT_TRUE(picked.empty());
    RunSeconds(PackWindowBase::ONLY_ITEM_DELAY + 0.05f);
    EXPECT_THAT(picked, ElementsAre(7));
}

}  // namespace
}  // namespace bauble
