/*
 * Builds small interfaces on a canvas, renders them to pictures and checks single pixels, touches
 * and draw-call counts. The fixture's camera wipes the screen lilac and the canvas is fitted to
 * it; tests then add elements, placed in canvas units from the middle, and ask what shows or is
 * touched at chosen places. Later elements cover earlier ones unless a nested canvas, another
 * camera or depth decides otherwise. StartPictures comes first in the tests that take pictures,
 * and a draw-call count belongs to the picture just taken, so it is read before the next.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/panel.h"
#include "platform/ui/raycast.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color INK = Color::Hex(0x593785), GOLD = Color::Hex(0xFFC83D), GREEN = Color::Hex(0x4CD964);
constexpr Color CREAM = Color::Hex(0xFFF6E9), PINK = Color::Hex(0xFFB5D0), LILAC = Color::Hex(0xC9B6FF);

MATCHER_P(IsColor, expected, "") { return ColorDistance(arg, expected) < 0.01f; }

// A disc of one colour on clear black, as a camera would leave it.
Asset<Sprite> Disc(Color color) {
    Texture picture(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The edge is hard and the rest of the picture stays clear black, so filtering across
            // the edge would darken it unless colours are weighted by their alpha. 127.5 is the
            // middle of 256 pixels.
            if (glm::distance(Vec2(x, y), Vec2(127.5f)) < 120) picture.SetPixel(x, y, color);
        }
    }
    return Sprite::FromPicture(picture);
}

class CanvasTest : public GameTest {
protected:
    CanvasTest() {
        // Moved and turned away from the origin, so an element lands in the right place only if
        // the canvas follows its camera.
        camera->node->SetPosition({3, 20, -7});
        camera->node->SetEulerAngles({10, 40, 0});
        camera->backgroundColor = LILAC;
        canvas->node->Add<CanvasScaler>();
        canvas->mode = Canvas::Mode::Camera;
        canvas->worldCamera = camera;
        canvas->Fit();
    }

    // A camera of the scene, wiping the screen pink, under the interface's camera, which keeps what it left,
    // and a camera after both that draws only the photo layer; the scene's camera is returned.
    Ref<Camera> SceneUnderTheInterfaceAndOneAfter() {
        Ref<Camera> scene = Node::Create("Scene")->Add<Camera>();
        scene->depth = -1;
        scene->backgroundColor = PINK;
        scene->cullingMask = LayerMask::All().Without(Layer::UI).Without(Layer::TakePhoto);
        camera->cullingMask = {Layer::UI};
        // Clears depth and keeps the colours, so the pink underneath stays wherever the interface
        // is empty.
        camera->clearMode = ClearMode::Depth;
        // The copy takes over the background, clear mode and mask set above; the last two are then
        // replaced, or it would wipe the interface with pink.
        Ref<Camera> later = Instantiate(scene);
        later->depth = 1;
        later->clearMode = ClearMode::Depth;
        later->cullingMask = {Layer::TakePhoto};
        return scene;
    }

    // Places are measured from the middle of the parent, or of the canvas when none is given.
    // Siblings draw in the order they are added, so a test's later elements lie on top.
    template <class T>
    Ref<T> Add(Vec2 place, Vec2 size, Color color = WHITE, Ref<Node> parent = nullptr) {
        Ref<UiRect> rect = UiRect::Create("Element", parent ? parent : canvas->node);
        rect->SetSize(size);
        rect->SetAnchoredPosition(place);
        Ref<T> graphic = rect->node->Add<T>();
        graphic->color = color;
        return graphic;
    }

    Ref<Text> Label(Vec2 place, std::string words, float size, Color color, Ref<Node> parent = nullptr) {
        Ref<Text> text = Add<Text>(place, {820, 130}, color, parent);
        text->text = std::move(words);
        text->fontSize = size;
        return text;
    }

    // Two canvas units make one pixel: (245, -255) lies 122.5 pixels right of the middle and 127.5
    // below it. This holds at the starting screen size, not after SetSize.
    static Vec2 OnScreen(Vec2 place) { return Screen::Size() / 2.0f + place / 2.0f; }
    static Color At(const Asset<Texture>& picture, Vec2 place) {
        return picture->GetPixel(int(OnScreen(place).x), int(OnScreen(place).y));
    }

    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    Ref<Canvas> canvas = Node::Create("Canvas")->Add<Canvas>();
};

TEST_F(CanvasTest, ElementsAreSeenAndTouchedInTheSamePlaceThroughAnyCamera) {
    StartPictures();
    // Covers x 150 to 250 and y -350 to -250, so 245 and 255 lie five units either side of its
    // right edge.
    Ref<Image> image = Add<Image>({200, -300}, {100, 100}, GOLD);
    // The changes add up: the last view takes the canvas's camera away while that camera is
    // already orthographic.
    const std::function<void()> views[] = {[] {}, [&] { camera->orthographic = true; },
                                           [&] { canvas->worldCamera = nullptr; }};
    for (const auto& changeView : views) {
        changeView();
        EXPECT_THAT(GraphicsAt(OnScreen({245, -255})), ElementsAre(image));
        EXPECT_THAT(GraphicsAt(OnScreen({255, -255})), IsEmpty());
        EXPECT_THAT(image->GetRect()->ScreenRect().min, IsNear(OnScreen({150, -350}), 0.01f));
        const Asset<Texture> picture = TakePicture();
        EXPECT_THAT(At(picture, {245, -255}), IsColor(GOLD));
        EXPECT_THAT(At(picture, {255, -255}), IsColor(LILAC));
    }

    Screen::SetSize(768, 1024);
    // Matching by height alone keeps the canvas 1920 units high, and its width follows the screen:
    // 768 / 1024 * 1920 = 1440.
    canvas->node->Get<CanvasScaler>()->matchWidthOrHeight = 1;
    RunFrames();
    EXPECT_THAT(canvas->GetRect()->Size(), IsNear(Vec2(1440, 1920), 0.01f));
}

TEST_F(CanvasTest, TouchesGoTopmostFirstPastWhatIsMaskedSwitchedOffOrDying) {
    Ref<Image> raised = Add<Image>({}, {400, 400});
    // Until it overrides sorting, the nested canvas keeps its place in the tree, under the frame
    // added after it.
    Ref<Canvas> nested = raised->node->Add<Canvas>();
    Ref<Image> frame = Add<Image>({}, {200, 200});
    // A radius of 100 makes the 200-unit square a circle. (90, 90) is 127 units from the middle,
    // so inside is cut away there, while the frame, which its own mask does not clip, is still
    // touched.
    frame->node->Add<Mask>()->cornerRadius = 100;
    Ref<Image> inside = Add<Image>({}, {400, 400}, WHITE, frame->node);
    EXPECT_THAT(GraphicsAt(OnScreen({})), ElementsAre(inside, frame, raised));
    EXPECT_THAT(GraphicsAt(OnScreen({90, 90})), ElementsAre(frame, raised));

    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_THAT(GraphicsAt(OnScreen({})), ElementsAre(raised, inside, frame));

    frame->node->Add<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(GraphicsAt(OnScreen({})), ElementsAre(raised));
    // Zero scale across the face leaves nothing to touch; zero in depth alone, as below, leaves
    // the flat face whole.
    raised->node->SetLocalScale({});
    EXPECT_THAT(GraphicsAt(OnScreen({})), IsEmpty());
    raised->node->SetLocalScale({1, 1, 0});
    EXPECT_THAT(GraphicsAt(OnScreen({})), ElementsAre(raised));
    // Takes effect for touches at once, with no frame run in between.
    raised->node->Destroy();
    EXPECT_THAT(GraphicsAt(OnScreen({})), IsEmpty());
}

// A window made on its own and then put into the interface, as the windows are shown.
TEST_F(CanvasTest, ANestedCanvasMadeAloneDrawsWhereItsParentPutsItAndKeepsItsMasks) {
    StartPictures();
    Ref<UiRect> window = UiRect::Create("Window");
    window->Stretch();
    Ref<Image> frame = Add<Image>({0, 200}, {400, 400}, CREAM, window->node);
    frame->node->Add<Mask>();
    // Gold reaches from y -600 to 400 on the canvas, but the mask lets it through from 0 to 400
    // alone. So (0, -100) shows the background and takes no touch.
    Add<Image>({0, -300}, {1000, 1000}, GOLD, frame->node);
    Ref<Canvas> nested = window->node->Add<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    // Runs the window as a canvas of its own first, so that joining the interface has to replace
    // what it worked out alone.
    RunFrames();
    window->node->SetParent(canvas->node, Keep::Local);
    window->node->SetLocalPosition({});
    window->node->SetLocalScale(ONE);

    const Asset<Texture> picture = TakePicture();
    EXPECT_THAT(window->Size(), IsNear(canvas->GetRect()->Size(), 0.01f));
    EXPECT_THAT(At(picture, {0, 200}), IsColor(GOLD));
    EXPECT_THAT(At(picture, {0, -100}), IsColor(LILAC));
    EXPECT_THAT(At(picture, {210, 200}), IsColor(LILAC));
    EXPECT_THAT(GraphicsAt(OnScreen({0, -100})), IsEmpty());
}

TEST_F(CanvasTest, AModelIsDrawnBetweenTheElementsAroundIt) {
    StartPictures();
    Add<Image>({}, {600, 600}, CREAM);
    Ref<MeshRenderer> model = Node::Create("Model", canvas->node)->Add<MeshRenderer>();
    // In canvas units: at y -100 the triangle is 300 wide, and at y -250 it has ended, so the
    // cream behind it shows.
    model->mesh = MakeAsset<Mesh>(
        MeshData{.vertices = {{-200, -200, 0}, {0, 200, 0}, {200, -200, 0}}, .submeshes = {{0, 1, 2}}});
    model->SetMaterial(MakeAsset<Material>("unlit"));
    model->materials[0]->SetMainColor(GREEN);
    Add<Image>({}, {50, 50}, GOLD);

    const Asset<Texture> picture = TakePicture();
    EXPECT_THAT(At(picture, {}), IsColor(GOLD));
    EXPECT_THAT(At(picture, {0, -100}), IsColor(GREEN));
    EXPECT_THAT(At(picture, {0, -250}), IsColor(CREAM));
}

TEST_F(CanvasTest, ACanvasInTheWorldIsHiddenByWhatStandsBeforeIt) {
    StartPictures();
    canvas->mode = Canvas::Mode::World;
    Add<Image>({}, {600, 600}, CREAM);
    Ref<MeshRenderer> model = Node::Create("Model", canvas->node)->Add<MeshRenderer>();
    // The triangle leans through the canvas, z being y / 4: at y -100 it is 25 units before the
    // cream and at y 100 it is 25 behind. Being added later no longer puts it on top.
    model->mesh = MakeAsset<Mesh>(
        MeshData{.vertices = {{-200, -200, -50}, {0, 200, 50}, {200, -200, -50}}, .submeshes = {{0, 1, 2}}});
    model->SetMaterial(MakeAsset<Material>("unlit"));

    const Asset<Texture> picture = TakePicture();
    EXPECT_THAT(At(picture, {0, -100}), IsColor(WHITE));
    EXPECT_THAT(At(picture, {0, 100}), IsColor(CREAM));
}

// The interface's camera draws on what the scene's camera left, a later camera draws on both, and the next
// frame starts afresh.
TEST_F(CanvasTest, TheInterfaceLiesBetweenTheSceneAndLaterCamerasFrameAfterFrame) {
    StartPictures();
    SceneUnderTheInterfaceAndOneAfter();
    Ref<MeshRenderer> card = Node::Create("Card")->Add<MeshRenderer>();
    card->node->layer = Layer::TakePhoto;
    card->node->SetPosition({0, 0, 5});
    card->mesh = MakeAsset<Mesh>(
        MeshData{.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                 .submeshes = {{0, 1, 2, 0, 2, 3}}});
    card->SetMaterial(MakeAsset<Material>("unlit"));
    card->materials[0]->SetMainColor(GREEN);
    // Spans x -300 to -100, so it shares (-130, 0) with the card, where the later camera has to
    // win.
    Ref<Panel> panel = Add<Panel>({-200, 0}, {200, 200}, GOLD);

    Asset<Texture> picture = TakePicture();
    EXPECT_THAT(At(picture, {0, 600}), IsColor(PINK));
    EXPECT_THAT(At(picture, {-250, 0}), IsColor(GOLD));
    EXPECT_THAT(At(picture, {-130, 0}), IsColor(GREEN));
    EXPECT_THAT(At(picture, {0, 0}), IsColor(GREEN));

    panel->node->SetActive(false);
    picture = TakePicture();
    EXPECT_THAT(At(picture, {-250, 0}), IsColor(PINK));
    EXPECT_THAT(At(picture, {0, 0}), IsColor(GREEN));
}

// What the scene draws costs nothing under an interface that hides all of it, and still shows around or
// through one that does not; a camera after the interface draws either way.
TEST_F(CanvasTest, TheSceneIsLeftOutOnlyUnderAnOpaqueFullScreenElement) {
    StartPictures();
    Ref<Camera> scene = SceneUnderTheInterfaceAndOneAfter();
    const auto addCard = [](Vec3 place, Layer layer, Color color) {
        Ref<MeshRenderer> card = Node::Create("Card")->Add<MeshRenderer>();
        card->node->layer = layer;
        card->node->SetPosition(place);
        card->mesh = MakeAsset<Mesh>(
            MeshData{.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                     .submeshes = {{0, 1, 2, 0, 2, 3}}});
        card->SetMaterial(MakeAsset<Material>("unlit"));
        card->materials[0]->SetMainColor(color);
        return card;
    };
    addCard({0, 0, 5}, Layer::TakePhoto, GREEN);
    // It moves in every frame, so that the scene camera cannot show its last picture again.
    Ref<MeshRenderer> inScene = addCard({0, 0, 0}, Layer::Default, INK);
    inScene->node->SetParent(scene->node, Keep::Local);

    Texture opaque(8, 8), holed(8, 8);
    opaque.Fill(GOLD);
    holed.Fill(GOLD);
    holed.SetPixel(3, 3, GOLD.WithAlpha(0.5f));
    Ref<Image> backdrop;
    // Sits on the canvas itself and so outlives each case's elements; it is switched off again
    // after every case.
    Ref<Mask> roundedMask = canvas->node->Add<Mask>();
    roundedMask->SetEnabled(false);
    roundedMask->cornerRadius = 40;
    // Passes the screen, 1080 by 1920 in canvas units, by 110 at each side and 140 at top and
    // bottom.
    const Vec2 wholeSize{1300, 2200};
    int frames = 0;
    // Each make changes the fresh backdrop of its own case, which it sees by reference; hidesScene
    // says whether the scene's camera is then expected to be skipped.
    const struct {
        const char* backdrop;
        std::function<void()> make;
        bool hidesScene;
    } cases[] = {
        {"a box", [] {}, true},
        {"a picture", [&] { backdrop->sprite = Sprite::FromPicture(opaque); }, true},
        {"a box larger still", [&] { backdrop->GetRect()->SetSize(wholeSize * 2.0f); }, true},
        {"a picture with one pixel see-through", [&] { backdrop->sprite = Sprite::FromPicture(holed); },
         false},
        {"a box nearly opaque", [&] { backdrop->color = GOLD.WithAlpha(0.99f); }, false},
        {"a box in a fading group", [&] { backdrop->node->Add<CanvasGroup>()->alpha = 0.9f; }, false},
        {"a box narrower than the screen",
         [&] {
             backdrop->GetRect()->SetSize({1078, 2200});
         },
         false},
        {"a box turned",
         [&] {
             // Turned 30 degrees, the box misses a corner of the screen: (540, 960) lies 948 units
             // out along the box's own width, and the box ends at 650.
             backdrop->node->SetLocalEulerAngles({0, 0, 30});
         },
         false},
        {"a box under a rounded mask", [&] { roundedMask->SetEnabled(true); }, false},
        {"a square panel just beyond the screen",
         [&] {
             // The usual backdrop would hide the scene by itself, so it is switched off to test
             // the panel alone.
             backdrop->SetEnabled(false);
             Add<Panel>({}, {1090, 1930}, GOLD)->cornerRadius = 0;
         },
         true},
        {"a rounded panel whose corners lie beyond the screen",
         [&] {
             backdrop->SetEnabled(false);
             Add<Panel>({}, wholeSize, GOLD);
         },
         true},
        {"a square panel with a see-through border on the screen",
         [&] {
             backdrop->SetEnabled(false);
             Ref<Panel> panel = Add<Panel>({}, {1090, 1930}, GOLD);
             panel->cornerRadius = 0;
             // The panel passes the screen by 5 units, so 15 of the border's 20 are on it and let
             // the scene through.
             panel->borderWidth = 20;
             panel->borderColor = PINK.WithAlpha(0.5f);
         },
         false},
        {"a panel with rounded corners",
         [&] {
             backdrop->SetEnabled(false);
             Add<Panel>({}, {1080, 1920}, GOLD);
         },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.backdrop);
        backdrop = Add<Image>({}, wholeSize, GOLD);
        each.make();

        inScene->node->SetLocalPosition({frames++ * 0.01f, 0, 6});
        const Asset<Texture> picture = TakePicture(each.backdrop);
        const int calls = Graphics::DrawCalls();
        // The same view without the scene's camera is the yardstick: equal draw calls and bytes
        // mean that the camera had been left out already, and a difference means that it drew.
        scene->SetEnabled(false);
        const Asset<Texture> withoutScene = TakePicture();
        const int callsWithoutScene = Graphics::DrawCalls();
        scene->SetEnabled(true);

        EXPECT_EQ(calls == callsWithoutScene, each.hidesScene) << calls << " draw calls";
        EXPECT_EQ(std::ranges::equal(picture->Bytes(), withoutScene->Bytes()), each.hidesScene);
        EXPECT_THAT(At(picture, {0, 0}), IsColor(GREEN));

        for (Ref<Node> child : std::vector(canvas->node->Children())) child->Destroy();
        roundedMask->SetEnabled(false);
    }
}

TEST_F(CanvasTest, AnOpaqueFullScreenOverlayLeavesOutEveryCameraOnTheScreen) {
    StartPictures();
    canvas->mode = Canvas::Mode::Overlay;
    canvas->Fit();
    camera->backgroundColor = PINK;
    Ref<Camera> inPicture = Node::Create("Photographer")->Add<Camera>();
    inPicture->targetTexture = MakeAsset<Texture>(16, 16);
    inPicture->backgroundColor = GREEN;
    Ref<Image> backdrop = Add<Image>({}, {1300, 2200}, INK);

    Asset<Texture> picture = TakePicture();
    EXPECT_THAT(At(picture, {500, 900}), IsColor(INK));
    EXPECT_THAT(inPicture->targetTexture->GetPixel(8, 8), IsColor(GREEN)) << "drawn off the screen";
    backdrop->color = INK.WithAlpha(0.5f);
    picture = TakePicture();
    EXPECT_GT(ColorDistance(At(picture, {500, 900}), INK), 0.1f) << "the camera shows through";
}

// Pictures that the GPU draws come a few in each drawn frame but one that loads a scene, in the order
// shown, and leave their places empty until then; a hidden one waits until it shows.
TEST_F(CanvasTest, PicturesDrawnWhenShownFillInAFewAFrame) {
    StartPictures();
    std::vector<int> drawn;
    const auto picture = [&](int number, int side = 64) {
        return Sprite::DrawnWhenShown(64, 64, [&drawn, number, side] {
            drawn.push_back(number);
            auto made = MakeAsset<Texture>(side, side);
            made->Fill(GOLD);
            return made;
        });
    };
    std::vector<Ref<Image>> icons;
    for (int i = 0; i < 5; ++i) {
        icons.push_back(Add<Image>({-400 + 200 * i, 0}, {120, 120}));
        icons.back()->sprite = picture(i);
    }
    Ref<Image> hidden = Add<Image>({0, -400}, {120, 120});
    hidden->sprite = picture(5);
    hidden->node->SetActive(false);
    // Of the wrong size, it is drawn and stays clear.
    Ref<Image> odd = Add<Image>({0, 400}, {120, 120});
    odd->sprite = picture(6, 32);

    // Draws a frame without moving time, unlike RunFrames, which by itself gets none of the
    // pictures made.
    const auto drawnFrame = [] {
        Frame::Advance(0, Frame::Draw::Yes);
        return Graphics::Screenshot();
    };
    RunFrames(3);
    EXPECT_THAT(drawn, IsEmpty());
    // A frame that loads a scene leaves them to the next.
    Assets::AddScene("Tests/Loaded", [] {});
    Scenes::Load("Tests/Loaded", LoadMode::Additive);
    drawnFrame();
    EXPECT_THAT(drawn, IsEmpty());
    Asset<Texture> shot = drawnFrame();
    // Two pictures to a frame. Icon 2 stands at (0, 0) and is still empty.
    EXPECT_THAT(drawn, ElementsAre(0, 1));
    EXPECT_THAT(At(shot, {-400, 0}), IsColor(GOLD));
    EXPECT_THAT(At(shot, {0, 0}), IsColor(LILAC));
    drawnFrame();
    shot = drawnFrame();
    // Three drawn frames have made six; 5 is passed over while hidden, and 6, of the wrong size,
    // is made once and not tried again.
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 6));
    for (int i = 0; i < 5; ++i) EXPECT_THAT(At(shot, {-400 + 200 * i, 0}), IsColor(GOLD)) << i;
    EXPECT_THAT(At(shot, {0, 400}), IsColor(LILAC));

    // A picture of the screen after frames that drew none shows every picture, drawn at once.
    hidden->node->SetActive(true);
    const Ref<Image> late = Add<Image>({200, -400}, {120, 120});
    late->sprite = picture(7);
    RunFrames(3);
    shot = TakePicture("drawn_when_shown");
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 6, 5, 7));
    EXPECT_THAT(At(shot, {0, -400}), IsColor(GOLD));
    EXPECT_THAT(At(shot, {200, -400}), IsColor(GOLD));
}

TEST_F(CanvasTest, AFullScreenShowsItsColoursInAFewDrawCalls) {
    StartPictures();
    Ref<Panel> card = Add<Panel>({}, {960, 1760}, CREAM);
    card->cornerRadius = 72;
    card->lipHeight = 18;
    card->shadowColor = INK.WithAlpha(0.4f);
    card->shadowBlur = 36;
    Ref<Text> title = Label({0, 740}, "Bauble Works", 124, WHITE);
    title->wrap = false;
    title->weight = 0.02f;
    title->outlineWidth = 11;
    title->outlineColor = title->shadowColor = INK;
    title->shadowOffset = {0, -9};
    Label({0, 590},
          "Tap to <color=#E0457B>cut</color> the nut, then hold to grind it. AVATAR Café 0123456789", 44,
          INK);
    Label({0, 490}, "The quick brown fox jumps over the lazy dog", 28, INK);
    Label({0, 400}, "Engraved with love", 96, INK)->font = Assets::Load<Font>("DancingScript-Bold");

    for (int i = 0; i < 8; ++i) {
        Ref<Panel> cell = Add<Panel>({-330 + 220 * (i % 4), 190 - 250 * (i / 4)}, {200, 230});
        cell->borderWidth = 6;
        cell->borderColor = PINK;
        Ref<Image> icon = Add<Image>({0, 30}, {120, 120}, WHITE, cell->node);
        // Each icon has a picture of its own; a draw call for each would use up the eight allowed
        // below.
        icon->sprite = Disc(GOLD);
        icon->type = Image::Type::Filled;
        icon->fillMethod = Image::FillMethod::Radial;
        // Day 2's disc shows one eighth and the last is whole. That one is centred at x 330 with a
        // radius of 56, so its right edge, near 386, falls inside the sweep from 370 to 398 that
        // ends the test.
        icon->fillAmount = float(i + 1) / 8;
        Label({0, -68}, "Day " + std::to_string(i + 2), 40, INK, cell->node);
        cell->node->Add<CanvasGroup>()->greyed = i == 6;
    }

    Ref<Panel> track = Add<Panel>({0, -280}, {800, 70}, INK);
    // Half the track's height of 70, so its ends are half circles. The bar is 200 high and depends
    // on the mask to stay within them.
    track->node->Add<Mask>()->cornerRadius = track->cornerRadius = 35;
    Ref<Image> bar = Add<Image>({}, {800, 200}, GOLD, track->node);
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.75f;
    Add<Panel>({0, -440}, {300, 120}, BLACK)->node->Add<CanvasGroup>()->alpha = 0.5f;
    Ref<Panel> button = Add<Panel>({0, -680}, {560, 190}, GREEN);
    button->cornerRadius = 64;
    button->lipHeight = 20;
    button->bottomColor = {0.9f, 0.92f, 0.9f};
    Ref<Text> caption = Label({0, 12}, "Done!", 92, WHITE, button->node);
    caption->weight = 0.02f;
    caption->shadowColor = BLACK.WithAlpha(0.25f);
    caption->shadowOffset = {0, -6};

    const Asset<Texture> picture = TakePicture("ui_sampler");
    EXPECT_LE(Graphics::DrawCalls(), 8);
    // Inside the card's box but outside its rounded corner. Even the full shadow over lilac keeps
    // blue near 0.6 * 1 + 0.4 * 0.52 = 0.81.
    EXPECT_THAT(At(picture, {-478, 878}).b, testing::Gt(0.8f));
    EXPECT_THAT(At(picture, {0, -870}), IsColor(CREAM * card->lipColor));
    EXPECT_THAT(At(picture, {-428, 190}), IsColor(PINK));
    // Three eighths of a turn, clockwise from the top.
    EXPECT_THAT(At(picture, {140, 210}), IsColor(GOLD));
    // Icon 2 is centred at (110, 220). This point lies 164 degrees round from the top, past the
    // fill's 135, and the gold one above lies at 108.
    EXPECT_THAT(At(picture, {120, 185}), IsColor(WHITE));
    // Three quarters of 800, counted from the left edge at -400, ends at 200, between this point
    // and the next.
    EXPECT_THAT(At(picture, {190, -280}), IsColor(GOLD));
    EXPECT_THAT(At(picture, {210, -280}), IsColor(INK));
    // Four units in from the track's end, cut off by its rounding; the next point is 15 above the
    // track, where the taller bar would show without the mask.
    EXPECT_THAT(At(picture, {-396, -250}), IsColor(CREAM));
    EXPECT_THAT(At(picture, {0, -230}), IsColor(CREAM));
    EXPECT_THAT(At(picture, {0, -440}), IsColor((CREAM * 0.5f).WithAlpha(1)));
    // Gold and white are both fully red, so anything less across the disc's edge is a dark fringe.
    for (float x = 370; x < 400; x += 2) EXPECT_GT(At(picture, {x, -30}).r, 0.99f);
}

}  // namespace
}  // namespace bauble
