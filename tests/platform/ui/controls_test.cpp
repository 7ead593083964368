/*
 * Drives buttons, toggles, sliders, scroll views, text fields and layouts with simulated touches
 * and keys, and checks what they report and where they end up on screen. Tests build their
 * controls with Box on one shared canvas, act through the pointer helpers of PointerTest, and read
 * the result from AreaOf, a listener or the control itself. Buttons from CountingButton share the
 * clicks counter, so a test sees how many clicks landed but not on which button.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/finger.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using testing::ElementsAre;

struct ClickCounter : Component {
    int count = 0;
    void Count() { ++count; }
};

// On a canvas whose units are the screen's pixels.
class ControlsTest : public PointerTest {
protected:
    ControlsTest() {
        canvas->Add<Canvas>();
        RunFrames();
    }

    // A node that catches touches, placed from its parent's bottom left corner.
    Ref<Node> Box(Rect area, Ref<Node> parent = nullptr) {
        Ref<UiRect> rect = UiRect::Create("Box", parent ? parent : canvas);
        // With the anchor in the parent's corner, offsets are plain coordinates: {100, 100} to
        // {200, 200} on the canvas covers those same screen pixels.
        rect->SetAnchor({0, 0});
        rect->SetOffsets(area.min, area.max);
        rect->node->Add<Graphic>();
        return rect->node;
    }

    Ref<Button> CountingButton(Rect area, Ref<Node> parent = nullptr) {
        Ref<Button> button = Box(area, parent)->Add<Button>();
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    // Twenty buttons of 100 in a view of 400.
    Ref<ScrollView> Menu() {
        Ref<ScrollView> view = Box({{0, 0}, {400, 100}})->Add<ScrollView>();
        view->node->Add<Mask>();
        view->vertical = false;
        view->content = UiRect::Create("Content", view->node);
        view->content->SetAnchor({0, 0.5f});
        view->content->SetPivot({0, 0.5f});
        // Fitting the width makes the content 20 * 100 = 2,000 wide, which leaves 1,600 to scroll
        // in the view of 400.
        view->content->node->Add<HorizontalLayout>()->fitWidth = true;
        for (int i = 0; i < 20; ++i) CountingButton({{0, 0}, {100, 100}}, view->content->node);
        return view;
    }

    static Rect AreaOf(Ref<Node> node) { return UiRect::Of(node)->ScreenRect(); }

    Ref<Node> canvas = UiRect::Create("Canvas")->node;
    int clicks = 0;
};

// The face rests at y 100, sinks by 10 under the finger and comes back up once the finger slides
// off, even though it is still down.
TEST_F(ControlsTest, AButtonSinksUnderTheFingerAndClicksOnlyWhenLetGoOverIt) {
    Ref<Button> button = CountingButton({{100, 100}, {200, 200}});
    button->face = Box({{0, 0}, {100, 100}}, button->node);

    Press(button->node);
    EXPECT_EQ(AreaOf(button->face).min.y, 90);
    MoveTo({300, 300});
    EXPECT_EQ(AreaOf(button->face).min.y, 100);
    Release();
    // Letting go over the button is not enough: this press began outside it, so it must not click.
    Drag({300, 300}, {150, 150});
    EXPECT_EQ(clicks, 0);

    Tap(button->node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(AreaOf(button->face).min.y, 100);
}

TEST_F(ControlsTest, AButtonThatIsOffCoveredOrInterruptedDoesNotClick) {
    Ref<Button> button = CountingButton({{100, 100}, {200, 200}});
    const auto expectDead = [&](const char* why) {
        EXPECT_FALSE(PointerEvents::PressPoint(button->node)) << why;
        Tap({150, 150});
        EXPECT_EQ(clicks, 0) << why;
    };

    button->SetInteractable(false);
    expectDead("not interactable");
    EXPECT_TRUE(button->node->Get<CanvasGroup>()->greyed);
    button->SetInteractable(true);
    EXPECT_FALSE(button->node->Get<CanvasGroup>()->greyed);

    canvas->Add<CanvasGroup>()->interactable = false;
    expectDead("in a group that is off");
    canvas->Get<CanvasGroup>()->interactable = true;

    // The release comes while input is blocked, so the press must be dropped; the count of 0 in
    // the next expectDead proves it.
    Press(button->node);
    Input::SetBlocked(true);
    Release();
    Input::SetBlocked(false);

    Ref<Node> cover = Box({{0, 0}, {300, 300}});
    expectDead("covered");

    // The cover now ends at x 170 and still hides the button's centre at 150, so this tap lands
    // only by finding a point in the free strip up to 200.
    UiRect::Of(cover)->SetOffsetMax({170, 300});
    Tap(button->node);
    EXPECT_EQ(clicks, 1);
}

// The finger of the tests and the playthrough presses only what a person could.
TEST_F(ControlsTest, TheFingerTapsNoControlThatIsHiddenCoveredOffScreenOrOff) {
    Ref<Button> button = CountingButton({{100, 100}, {200, 200}});
    Finger finger([this] { RunFrames(); }, frameSeconds);
    // Each undo must restore the button fully, because the second tap of the round has to succeed.
    // That shows the refusal came from the condition alone.
    const struct {
        const char* why;
        std::function<void()> make;
        std::function<void()> undo;
    } cases[] = {
        {"hidden", [&] { button->node->SetActive(false); }, [&] { button->node->SetActive(true); }},
        {"covered",
         [&] {
             Box({{0, 0}, {300, 300}})->name = "Cover";
         },
         [&] { canvas->Find("Cover")->Destroy(); }},
        {"off screen",
         [&] {
             UiRect::Of(button->node)->SetOffsets({-300, 100}, {-200, 200});
         },
         [&] {
             UiRect::Of(button->node)->SetOffsets({100, 100}, {200, 200});
         }},
        {"not interactable", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
    };
    for (const auto& [why, make, undo] : cases) {
        make();
        RunFrames();
        // The finger's own frame count must stand still on a refusal, which shows that it gave up
        // before touching anything.
        const int framesBefore = finger.Frames();
        EXPECT_FALSE(finger.Tap(button->node)) << why;
        EXPECT_EQ(finger.Frames(), framesBefore) << why << ": it touched the screen";
        undo();
        RunFrames();
        EXPECT_TRUE(finger.Tap(button->node)) << why;
    }
    EXPECT_EQ(clicks, std::ssize(cases));
}

TEST_F(ControlsTest, TheCopyOfAButtonCallsTheCopyOfWhatItIsBoundTo) {
    Ref<Button> button = CountingButton({{100, 100}, {200, 200}});
    Ref<ClickCounter> counter = button->node->Add<ClickCounter>();
    // The target sits on the button's own node, so copying the node must point the copy's binding
    // at the copied counter.
    button->onClick.Bind(counter, &ClickCounter::Count);
    Ref<ClickCounter> copy = Instantiate(counter, canvas);

    Tap(copy->node);
    EXPECT_EQ(copy->count, 1);
    // The lambda given to Add does not run either, so a listener added that way does not go along
    // with the copy.
    EXPECT_EQ(counter->count + clicks, 0);
}

TEST_F(ControlsTest, AListenerThatThrowsIsAFaultAndTheButtonStillClicks) {
    struct Thrower : Component, PressListener {
        void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("broken"); }
    };
    Ref<Button> button = CountingButton({{100, 100}, {200, 200}});
    button->node->Add<Thrower>();
    expectedFaults = 1;
    Tap(button->node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Ref<ToggleGroup> group = canvas->Add<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Ref<Toggle>> toggles;
    for (float x : {0.0f, 100.0f}) {
        Ref<Toggle> toggle = toggles.emplace_back(Box({{x, 0}, {x + 100, 100}})->Add<Toggle>());
        toggle->SetGroup(group);
        toggle->onValueChanged.Add(toggle,
                                   [&, x](bool on) { changes.push_back(fmt::format("{} {}", x, on)); });
    }

    // Tapping the second toggle reports the first one going off before its own change. Tapping it
    // again reports nothing, since the group must keep one toggle on.
    for (int index : {0, 1, 1}) Tap(toggles[index]->node);
    EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "100 true"));

    Ref<Toggle> copy = Instantiate(toggles[0], canvas);
    Tap(copy->node);
    EXPECT_FALSE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    Tap(copy->node);
    EXPECT_FALSE(group->ActiveToggle());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    Ref<Slider> slider = Box({{100, 100}, {300, 150}})->Add<Slider>();
    slider->fill = UiRect::Create("Fill", slider->node);
    slider->fill->Stretch();
    slider->SetRange(10, 20);

    // The slider spans x 100 to 300, so 150 is a quarter of the way: 10 + 0.25 * 10 = 12.5, and
    // the fill ends under the finger.
    Press({150, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 12.5f);
    EXPECT_FLOAT_EQ(slider->fill->ScreenRect().max.x, 150);
    MoveTo({500, 600});
    Release();
    EXPECT_EQ(slider->Value(), 20);

    slider->SetInteractable(false);
    Tap({150, 120});
    EXPECT_EQ(slider->Value(), 20);
}

TEST_F(ControlsTest, ScrollingCancelsTheClickButAWobbleDoesNot) {
    Ref<ScrollView> view = Menu();
    Drag({350, 50}, {346, 52});
    EXPECT_EQ(clicks, 1);
    Drag({350, 50}, {150, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(view->content->AnchoredPosition().x, -180);

    // The last button starts 1,900 into the content, beyond the 400 that the mask shows, so it has
    // no point to press until Reveal scrolls to it.
    Ref<Node> last = view->content->node->Child(19);
    EXPECT_FALSE(PointerEvents::PressPoint(last));
    view->Reveal(UiRect::Of(last));
    EXPECT_FLOAT_EQ(view->NormalizedPosition().x, 1);
    Tap(last);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AFlingGoesAsFarAtAnyFrameRateAndTheEndsSpringBack) {
    Ref<ScrollView> view = Menu();
    for (float rate : {20.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        // Each round needs this reset, because the one before left the content near -700.
        view->SetNormalizedPosition({0, 0});
        // The content is already at its left end, so pulling right stretches it past the edge: it
        // gives way by much less than the finger's 300, then returns to 0.
        Drag({50, 50}, {350, 50});
        EXPECT_THAT(view->content->AnchoredPosition().x, testing::AllOf(testing::Gt(20), testing::Lt(150)));
        RunSeconds(2);
        EXPECT_THAT(view->content->AnchoredPosition(), IsNear(Vec2(), 0.01f));

        // 300 by the finger, and 1,200 a second glide for another 400.
        Drag({350, 50}, {50, 50}, 0.25f);
        // The far end lies at -1,600, so the glide runs out by itself and is not stopped by the
        // edge.
        RunSeconds(3);
        EXPECT_NEAR(view->content->AnchoredPosition().x, -700, 15);
        EXPECT_EQ(view->Velocity(), Vec2());
    }
}

TEST_F(ControlsTest, ATextFieldTakesWholePrintableCharactersUpToItsLimit) {
    Ref<TextField> field = Box({{0, 0}, {400, 100}})->Add<TextField>();
    field->label = UiRect::Create("Label", field->node)->node->Add<Text>();
    field->placeholder = Node::Create("Placeholder", field->node);
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.Add(field, [&](const std::string& text) { ended.push_back(text); });

    Type("ignored");
    Tap(field->node);
    EXPECT_TRUE(Input::IsTextEntryOn());
    EXPECT_FALSE(field->placeholder->IsActive());
    TapKey(Key::Backspace);
    // The line break, the overlong pair C0 AF, the cut-off sequence E2 82, the delete character
    // and the stray FF are dropped, while the o right after the cut-off bytes survives. The limit
    // counts characters, not bytes: Zoë€ is 4 characters in 7 bytes.
    Type("Z\n\xC0\xAF\xE2\x82o\x7F\xFFë€ and more");
    EXPECT_EQ(field->label->text, "Zoë€");
    EXPECT_EQ(field->Length(), 4);
    TapKey(Key::Backspace);
    TapKey(Key::Enter);

    Tap(field->node);
    Type("y");
    Tap({300, 600});
    EXPECT_THAT(ended, ElementsAre("Zoë", "Zoëy"));

    Tap(field->node);
    field->node->Destroy();
    RunFrames();
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(ControlsTest, NestedLayoutsFitTheirShownChildrenInOneUndrawnFrame) {
    Ref<VerticalLayout> column = Box({{0, 0}, {300, 500}})->Add<VerticalLayout>();
    column->padding = {.left = 10, .top = 20};
    column->spacing = 5;
    column->alignment = {0, 1};
    Ref<GridLayout> grid = Box({{0, 0}, {210, 1}}, column->node)->Add<GridLayout>();
    grid->spacing = {10, 10};
    grid->fitHeight = true;
    for (int i = 0; i < 5; ++i) Box({{0, 0}, {1, 1}}, grid->node);
    Ref<Node> footer = Box({{0, 0}, {50, 50}}, column->node);
    Ref<Node> last = grid->node->Child(4);
    // With one cell hidden and one destroyed, three are left for two columns, so the grid must fit
    // two rows: 100 + 10 + 100 = 210 high.
    grid->node->Child(0)->SetActive(false);
    grid->node->Child(1)->Destroy();

    RunFrames();
    // The grid runs from 500 - 20 = 480 down to 270, and its third shown cell opens the second
    // row. The footer follows 5 below, from 265 to 215.
    EXPECT_THAT(AreaOf(last).min, IsNear(Vec2(10, 270), 0.01f));
    EXPECT_THAT(AreaOf(last).max, IsNear(Vec2(110, 370), 0.01f));
    EXPECT_THAT(AreaOf(footer).min, IsNear(Vec2(10, 215), 0.01f));
}

}  // namespace
}  // namespace bauble
