/*
 * Checks that anchors, pivots and stretching keep a rect where it belongs when its parent is
 * resized, replaced or copied. The expected numbers follow from the parent's size and pivot, with
 * new rects centred on their parent.
 */
#include "platform/ui/ui_rect.h"

#include "support/game_test.h"

namespace bauble {
namespace {

using UiRectTest = GameTest;

Ref<UiRect> SizedRect(Vec2 size, Ref<Node> parent = nullptr) {
    Ref<UiRect> rect = UiRect::Create("Rect", parent);
    rect->SetSizeDelta(size);
    return rect;
}

TEST_F(UiRectTest, KeepsItsPlaceByItsAnchorsHoweverItWasMoved) {
    Ref<UiRect> parent = SizedRect({400, 200});
    Ref<UiRect> middle = UiRect::Create("Middle", parent->node);
    middle->Stretch({10, 20});
    Ref<UiRect> corner = SizedRect({40, 40}, middle->node);
    corner->SetAnchor({1, 1});
    corner->SetPivot({1, 1});
    // The middle rect is 380 by 160, so its top right corner is at (190, 80) from its centre;
    // (180, 75) is therefore (-10, -5) from the anchor.
    corner->node->SetLocalPosition({180, 75, 0});
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-10, -5));

    parent->SetSizeDelta({800, 600});
    parent->SetPivot({0, 0});

    EXPECT_EQ(middle->Size(), Vec2(780, 560));
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-10, -5));
    // With its pivot in the corner, the parent now starts at the origin. The middle rect ends at
    // (790, 580), and the offset (-10, -5) gives (780, 575).
    EXPECT_EQ(corner->WorldCorners()[2], Vec3(780, 575, 0));
}

TEST_F(UiRectTest, ANewParentKeepsEitherTheLayoutOrThePlaceAndSize) {
    Ref<UiRect> small = SizedRect({200, 200}), large = SizedRect({600, 400});
    large->node->SetPosition({50, 0, 0});
    Ref<UiRect> rect = UiRect::Create("Rect", small->node);
    rect->Stretch({10, 10});

    rect->node->SetParent(large->node, Keep::Local);
    EXPECT_EQ(rect->Size(), Vec2(580, 380));
    const auto corners = rect->WorldCorners();
    // The large parent's left edge is at 50 - 300 = -250 and its bottom at -200; the inset of 10
    // is added to both.
    EXPECT_EQ(corners[0], Vec3(-240, -190, 0));

    // Keeping the world place must hold the size too, although the rect is now larger than its
    // parent.
    rect->node->SetParent(small->node, Keep::World);
    EXPECT_EQ(rect->WorldCorners(), corners);
}

TEST_F(UiRectTest, ACopyOfATemplateFillsWhateverParentItGets) {
    Assets::AddTemplate("Window", [] {
        Ref<UiRect> window = UiRect::Create("Window");
        window->Stretch();
        Ref<UiRect> title = UiRect::Create("Title", window->node);
        title->SetAnchor({0.5f, 1});
        title->SetAnchoredPosition({0, -80});
        return window->node;
    });
    Ref<UiRect> screen = SizedRect({1080, 1920});

    Ref<Node> direct = Instantiate(Assets::LoadTemplate("Window"), screen->node);
    Ref<Node> adopted = Instantiate(Assets::LoadTemplate("Window"));
    adopted->SetParent(screen->node, Keep::Local);

    // Covers a copy made under the parent, one adopted later and a copy of a copy. The title lands
    // at 1920 / 2 - 80 = 880 only if the window really took the screen's size.
    for (Ref<Node> window : {direct, adopted, Instantiate(direct, screen->node)}) {
        EXPECT_EQ(UiRect::Of(window)->Size(), Vec2(1080, 1920));
        EXPECT_EQ(window->Find("Title")->Position(), Vec3(0, 880, 0));
    }
}

}  // namespace
}  // namespace bauble
