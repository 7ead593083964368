/*
 * Checks components that pass on or display what other parts hold: pointer input on a UI element,
 * the camera to face, and a mesh's normals and tangents. For the pointer tests, Relay builds the
 * element and writes each event as a number into heard, so that a test compares one list for both
 * the kind and the order of events. The camera and overlay tests build their own nodes and read
 * the result from the component.
 */
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"
#include "shell/effects/com_ui_drag_operation_control.h"
#include "shell/effects/look_at_camera.h"
#include "shell/effects/model_tbn_show.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using testing::ElementsAre;

class RelayComponentsTest : public PointerTest {
protected:
    // A box of the screen's pixels from (100, 100) to (300, 300) that relays what the pointer does on it.
    Ref<ComUiDragOperationControl> Relay() {
        Ref<UiRect> canvas = UiRect::Create("Canvas");
        canvas->node->Add<Canvas>();
        Ref<UiRect> box = UiRect::Create("Sticker", canvas->node);
        // With the anchor in the corner, the offsets below are distances from that corner and not
        // margins to a stretched box.
        box->SetAnchor({0, 0});
        box->SetOffsets({100, 100}, {300, 300});
        box->node->Add<Graphic>();
        Ref<ComUiDragOperationControl> relay = box->node->Add<ComUiDragOperationControl>();
        relay->DragEvent.Add(relay, [this](int phase, const PointerEvent&) { heard.push_back(phase); });
        relay->ClickEvent.Add(relay, [this](const PointerEvent&) { heard.push_back(10); });
        relay->PressEvent.Add(
            relay, [this](bool pressed, const PointerEvent&) { heard.push_back(pressed ? 20 : 21); });
        relay->NoPressEvent.Add(relay, [this] { heard.push_back(30); });
        // Lets a frame pass with the whole element in place before a test touches it.
        RunFrames();
        return relay;
    }

    // Drag phases 0 to 2, a click 10, a press 20 and a release 21, and 30 when none is held.
    std::vector<int> heard;
};

TEST_F(RelayComponentsTest, PressesClicksAndDragsOnTheElementBecomeEvents) {
    Ref<ComUiDragOperationControl> relay = Relay();
    Tap({200, 200});
    // The release is told before the click it completes, and the notice that nothing is held comes
    // between them.
    EXPECT_THAT(heard, ElementsAre(20, 21, 30, 10));

    heard.clear();
    Press({150, 150});
    EXPECT_EQ(relay->TouchCount(), 1);
    MoveTo({250, 250}, 0.1f);
    Release();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(heard.front(), 20);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 0), 1);
    // How many moves are told depends on the frames the drag takes, so only the start and the end
    // are counted exactly.
    EXPECT_GE(std::count(heard.begin(), heard.end(), 1), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 2), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 30), 1);
    EXPECT_EQ(relay->TouchCount(), 0);
}

TEST_F(RelayComponentsTest, OnlyTheLastReleaseTellsThatNoneIsHeld) {
    // The handlers are called directly, which gives two overlapping presses without a second
    // pointer.
    Ref<ComUiDragOperationControl> relay = Relay();
    const PointerEvent data{.position = {150, 150}};
    // A release with nothing held leaves the count at 0, not -1, and is still told as 21 and 30.
    // The two presses then count 2, so the next release tells 21 alone and the one after it brings
    // 30.
    relay->OnPointerUp(data);
    EXPECT_EQ(relay->TouchCount(), 0);
    relay->OnPointerDown(data);
    relay->OnPointerDown(data);
    relay->OnPointerUp(data);
    EXPECT_THAT(heard, ElementsAre(21, 30, 20, 20, 21));
    relay->OnPointerUp(data);
    EXPECT_EQ(heard.back(), 30);
}

TEST_F(RelayComponentsTest, LookAtCameraHoldsTheMainCameraUnlessGivenAnother) {
    Ref<Camera> main = Node::Create("Main Camera")->Add<Camera>();
    main->node->tag = "MainCamera";
    Ref<Camera> photo = Node::Create("Photo Camera")->Add<Camera>();
    Ref<LookAtCamera> first = Node::Create("Label")->Add<LookAtCamera>();
    Ref<LookAtCamera> second = Node::Create("Tag")->Add<LookAtCamera>();
    // Set before the first frame, so the component finds a camera already there and keeps it. The
    // other one is left empty and takes the camera tagged as the main one.
    second->camera = photo;
    RunFrames();
    EXPECT_EQ(first->camera, main);
    EXPECT_EQ(second->camera, photo);
    EXPECT_EQ(first->node->Rotation(), Quat());
}

TEST_F(RelayComponentsTest, TheMeshOverlayDrawsEachVectorSetThatMatchesTheVertices) {
    Ref<MeshRenderer> renderer = Node::Create("Nut")->Add<MeshRenderer>();
    renderer->node->SetLocalScale({2, 1, 1});
    renderer->node->SetPosition({0, 1, 0});
    renderer->mesh = MakeAsset<Mesh>(MeshData{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                                              .normals = {Normalized(Vec3(1, 1, 0)), FORWARD, FORWARD},
                                              .tangents = {{1, 0, 0, -1}, {1, 0, 0, 1}, {1, 0, 0, 1}}});
    Ref<ModelTBNShow> overlay = renderer->node->Add<ModelTBNShow>();
    // Two of the three vertices are drawn, with three vectors each, which makes the six lines.
    // They are grouped by kind: 0 and 1 are normals, 2 and 3 tangents, 4 and 5 bitangents.
    overlay->maxShowNum = 2;
    overlay->tbnLen = 0.5f;

    std::vector<ModelTBNShow::Line> lines = overlay->OverlayLines();
    ASSERT_EQ(lines.size(), 6u);
    // A normal turns with the inverse of the scale, a tangent with the scale.
    EXPECT_THAT(lines[0].from, IsNear(Vec3(0, 1, 0), 1e-6f));
    // The scale of 2 on x turns the direction (1, 1, 0) into (0.5, 1, 0), which is then brought to
    // the length tbnLen.
    EXPECT_THAT(lines[0].to - lines[0].from, IsNear(Normalized(Vec3(0.5f, 1, 0)) * 0.5f, 1e-6f));
    EXPECT_THAT(lines[1].from, IsNear(Vec3(2, 1, 0), 1e-6f));
    EXPECT_EQ(lines[2].color, (Color{0, 1, 0, 1}));
    // The second vertex has w = 1: forward crossed with right gives up, here 0.5 long.
    EXPECT_THAT(lines[5].to - lines[5].from, IsNear(Vec3(0, 0.5f, 0), 1e-6f));
    // The tangent's w turns the bitangent over.
    EXPECT_THAT(lines[4].to - lines[4].from, IsNear(Vec3(0, 0, 0.5f), 1e-6f));

    // No tangents for three vertices is a mismatch. With normals hidden nothing is drawn, and the
    // message comes once for the tangents and once for the bitangents, which are built from them.
    renderer->mesh->Edit().tangents.clear();
    overlay->showNormal = false;
    EXPECT_TRUE(overlay->OverlayLines().empty());
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "vertexs lenght not equal vectors length!!!"), 2);
}

}  // namespace
}  // namespace bauble
