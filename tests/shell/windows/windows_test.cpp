/*
 * Builds an interface canvas with one registered window template and checks how windows are
 * loaded, stacked, replaced and searched. LoadMain goes through UIManager to put a main window on
 * the canvas, and further windows go below that one. Replaced windows stay alive until frames have
 * run, so the tests check the state both before and after that step. The last tests look at
 * finding nodes by name and at writing numbers.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"
#include "shell/windows/canvas_area.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "support/game_test.h"

namespace bauble {
namespace {

// A window type that the UI_Plain template does not carry, used to ask for the wrong component.
struct OtherWindow : UIWindow {};

// Fills its parent, with a panel of 100 by 100 in the middle.
Ref<Node> PlainWindow() {
    Ref<UiRect> root = UiRect::Create("Plain");
    root->Stretch();
    root->node->Add<UIWindow>();
    UiRect::Create("Panel", root->node)->node->Add<Graphic>();
    return root->node;
}

class WindowsTest : public GameTest {
protected:
    WindowsTest() {
        Assets::AddTemplate("UI_Plain", PlainWindow);
        Ref<Node> root = UiRect::Create("Canvas")->node;
        // Kept inactive until the canvas, the content and the camera's layer are set, so that the
        // components do not start with references missing.
        root->SetActive(false);
        canvas = root->Add<UICanvasWindow>();
        canvas->canvas = root->Add<Canvas>();
        canvas->content = UiRect::Create("Content", root);
        canvas->content->Stretch();
        root->Add<CanvasScaler>();
        root->Add<CanvasArea>();
        root->Add<UIManager>()->canvasWindow = canvas;
        camera->node->layer = Layer::UI;
        // Gives the canvas a second camera to choose from, one that has not been put on the
        // interface layer.
        Node::Create("Other camera")->Add<Camera>();
        root->SetActive(true);
        RunFrames();
    }

    static Ref<UIWindow> LoadMain() { return UIManager::Instance()->LoadMainWindow<UIWindow>("UI_Plain"); }

    Ref<Camera> camera = Node::Create("Interface camera")->Add<Camera>();
    Ref<UICanvasWindow> canvas;
};

TEST_F(WindowsTest, TheNextMainWindowTakesAwayAllThatTheCanvasHeld) {
    Ref<UIWindow> first = LoadMain();
    Ref<UIWindow> child = first->LoadWindow<UIWindow>("UI_Plain");
    Ref<UIWindow> popup = UIManager::Instance()->LoadWindow<UIWindow>("UI_Plain");
    EXPECT_EQ(first->node->name, "UI_Plain");
    EXPECT_EQ(child->node->Parent(), first->node);
    EXPECT_EQ(popup->node->Parent(), first->node);
    // Moved out from under the main window, so that the replacement has to clear the canvas itself
    // and not just the old window's children.
    popup->node->SetParent(canvas->GetWindowsParent());
    for (Ref<UIWindow> window : {first, child, popup}) {
        EXPECT_THAT(UiRect::Of(window->node)->ScreenRect().min, IsNear(Vec2(), 0.01f));
        EXPECT_THAT(UiRect::Of(window->node)->ScreenRect().max, IsNear(Screen::Size(), 0.01f));
    }

    Ref<UIWindow> second = LoadMain();
    // The old window is not destroyed at once, so code still running in this frame can go on using
    // it.
    EXPECT_TRUE(first);
    RunFrames();
    EXPECT_FALSE(first || child || popup);
    EXPECT_TRUE(second);
    EXPECT_EQ(UIManager::Instance()->GetMainWindow(), second);
    EXPECT_EQ(canvas->GetContent(), second);
}

TEST_F(WindowsTest, AnUnknownKeyOrAWrongTypeLeavesTheCanvasAlone) {
    Ref<UIWindow> main = LoadMain();
    // Only the unknown key counts as a missing asset; the two requests for a wrong type do not.
    expectedMissingAssets = 1;
    EXPECT_FALSE(UIManager::Instance()->LoadMainWindow<UIWindow>("UI_Nothing"));
    EXPECT_FALSE(UIManager::Instance()->LoadMainWindow<OtherWindow>("UI_Plain"));
    EXPECT_FALSE(main->LoadWindow<OtherWindow>("UI_Plain"));
    RunFrames();
    EXPECT_EQ(canvas->GetContent(), main);
    // The one child is the window's own Panel, so the rejected window was not left behind.
    EXPECT_EQ(main->node->ChildCount(), 1);
}

TEST_F(WindowsTest, TheCanvasTakesTheInterfaceCameraAndMatchesTheScreensShape) {
    EXPECT_EQ(canvas->canvas->worldCamera, camera);
    EXPECT_FLOAT_EQ(canvas->content->Size().x, 1080);
    Screen::SetSize(600, 800);
    RunFrames();
    // The height is held at 1920 and the width follows the screen: 1920 * 600 / 800 = 1440.
    EXPECT_THAT(canvas->content->Size(), IsNear(Vec2(1440, 1920), 0.01f));
}

TEST_F(WindowsTest, ThePointerIsOverTheTopmostShownGraphic) {
    Ref<UIWindow> main = LoadMain();
    Ref<UIWindow> child = main->LoadWindow<UIWindow>("UI_Plain");
    const Vec2 middle = Screen::Size() / 2.0f;
    // This point lies outside the middle panels, and the full-size window roots carry no graphic
    // to be hit.
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject({10, 10}));
    // Both panels cover the middle; the child's wins because it lies on top, until it is hidden.
    EXPECT_EQ(UIUtils::GetPointerOverUIObject(middle), child->node->Find("Panel"));
    child->Hide();
    EXPECT_EQ(UIUtils::GetPointerOverUIObject(middle), main->node->Find("Panel"));
}

TEST_F(WindowsTest, ASearchByNameGoesDepthFirstAndSkipsItsStart) {
    Ref<Node> root = Node::Create("Gem");
    Ref<Node> holder = Node::Create("BigGem", root);
    Ref<Node> deep = Node::Create("Gem", holder);
    Node::Create("Gem", root);
    deep->SetActive(false);
    // The start is itself named Gem but is not considered. The search enters BigGem before it
    // reaches the second direct child, and it finds deep although that node is inactive.
    EXPECT_EQ(UIUtils::FindInChildren(root, "Gem"), deep);
    // Matches the end of a name, so BigGem already fits and comes before the Gem inside it.
    EXPECT_EQ(UIUtils::FindInChilderWithEnd(root, "Gem"), holder);
    EXPECT_FALSE(UIUtils::FindInChildren(nullptr, "Gem"));
}

TEST(UIUtilsTest, NumbersAreGroupedInThrees) {
    EXPECT_EQ(UIUtils::GetNumValueStr(999), "999");
    // The sign is not counted as a digit, so no comma follows it directly.
    EXPECT_EQ(UIUtils::GetNumValueStr(-123456), "-123,456");
    EXPECT_EQ(UIUtils::GetNumValueStr(1234567), "1,234,567");
}

}  // namespace
}  // namespace bauble
