// The panels that announce what a level has unlocked, and their layouts for several items.
#include "content/kit/widgets.h"
#include "platform/animation/animator.h"
#include "platform/tweens/ease.h"
#include "progression/unlocks/unlock_panel_window.h"

namespace bauble {
namespace {

using namespace kit;

// Where an icon lies on the disc. Icons take their native size, which is 256, hence the scale.
struct Seat {
    // The offset from the disc's middle. At a scale of 1.75 a single icon is 448 wide, on a disc
    // of 652.
    Vec2 position;
    float scale;
    float tilt = 0;
};

// Indexed by the number of icons less one, so the list at index n must have n + 1 seats.
const std::vector<Seat> SEATS[UnlockPanelWindow::MOST_ICONS] = {
    {{{0, 0}, 1.75f}},
    {{{-145, 0}, 1.2f, 8}, {{145, 0}, 1.2f, -8}},
    {{{0, 140}, 1.05f}, {{-145, -100}, 1.05f, 8}, {{145, -100}, 1.05f, -8}},
};

// Around the disc: position and size.
const Vec3 SPARKLES[] = {
    {-390, 270, 120}, {370, 330, 84}, {420, -150, 110}, {-400, -240, 76}, {-250, 400, 56}};

// `count` has to be from 1 to MOST_ICONS, as it picks the list of seats. The pictures are left
// empty.
std::vector<Ref<Image>> AddIcons(Ref<Node> parent, size_t count) {
    std::vector<Ref<Image>> icons;
    for (const Seat& seat : SEATS[count - 1]) {
        icons.push_back(AddPicture(parent, "Icon", Middle(seat.position, {256, 256}), ""));
        icons.back()->node->SetLocalScale(Vec3(seat.scale));
        icons.back()->node->SetLocalEulerAngles({0, 0, seat.tilt});
    }
    return icons;
}

// Fills the caller's slots with new icons. The length of the span chooses the layout, so a field
// for two icons gets the seats for two.
void AddHiddenIcons(Ref<Node> parent, std::span<Ref<Image>> icons) {
    std::ranges::copy(AddIcons(parent, icons.size()), icons.begin());
    for (Ref<Image> icon : icons) icon->node->SetActive(false);
}

// Gives the node an Animator of its own, so call it once for a node. Two movements at a time need
// two nodes, one inside the other, as with the showcase that pops in and the icons that drift in
// it.
void Animate(Ref<Node> node, float seconds, Loop loop, AnimationClip::Track track) {
    node->Add<Animator>()->controller = MakeController(MakeClip(node->name, seconds, loop, std::move(track)));
}

// From nothing, whenever the node is shown.
void PopIn(Ref<Node> node, float delay = 0) {
    constexpr float SECONDS = 0.35f;
    // The delay is part of the clip: a delay of 0.1 s makes it 0.45 s long, and full size is
    // reached right at its end.
    Animate(node, delay + SECONDS, Loop::No, [delay](Pose& pose, float time) {
        pose.Grow("", Vec3(Eased(Ease::OutBack, (time - delay) / SECONDS)));
    });
}

void AddHeadings(UnlockPanelWindow& window) {
    const Ref<Node> root = window.node;
    window.congratulationText =
        AddLabel(root, "Congratulation", Middle({0, 770}, {900, 90}), "CONGRATULATIONS!", TIP);
    window.dayText = AddLabel(root, "Day", Middle({0, 770}, {900, 90}), "", TIP);
    // Takes the same place as the congratulation, so the two are not to be shown together.
    window.dayText->node->SetActive(false);

    window.bannerImage = AddPicture(root, "Ribbon", Middle({0, 610}, {1000, 250}), "");
    PopIn(window.bannerImage->node);
    // The title is the node's name as well as its text, and the same constants are what
    // SetBannerText is called with. The banners lie on top of one another on the ribbon, and grow
    // with it.
    const auto addBanner = [&](const char* title) {
        return AddLabel(window.bannerImage->node, title, Middle({0, 26}, {700, 130}), title, {92, WHITE, INK})
            ->node;
    };
    window.bannerNewFeature = addBanner(UnlockPanelWindow::NEW_FEATURE);
    window.bannerNewItem = addBanner(UnlockPanelWindow::NEW_ITEM);
    window.bannerNewCustomer = addBanner(UnlockPanelWindow::CUSTOMERS);

    window.unlockTitleText = AddLabel(root, "Title", Middle({0, -365}, {900, 140}), "UNLOCKED!", TITLE);
    window.typeNameText = AddLabel(root, "TypeName", Middle({0, -500}, {940, 110}), "", {76, INK, WHITE});
}

void AddShowcase(UnlockPanelWindow& window) {
    const Ref<Node> showcase = AddRect(window.node, "Showcase", Middle({0, 90}, {700, 700}))->node;
    PopIn(showcase, 0.1f);

    const Ref<Node> rays = AddPicture(showcase, "Rays", Middle({}, {1500, 1500}), "ui/rays")->node;
    // 20 s at 18 degrees a second is one full turn, so the loop has no jump. A change to either
    // number needs a change to the other.
    Animate(rays, 20, Loop::Yes, [](Pose& pose, float time) { pose.Turn("", {0, 0, -18 * time}); });

    Ref<Panel> rim = AddPanel(showcase, "Circle", Cover(), WHITE, 350);
    rim->shadowColor = INK.WithAlpha(0.3f);
    window.circleImage = rim;
    // 24 smaller than the rim on every side, which leaves the rim showing as a white ring.
    // `circleImage` is that rim, not the disc.
    Ref<Panel> disc = AddPanel(showcase, "Disc", Cover(Vec2(24)), WHITE, 350);
    disc->topColor = CREAM;
    disc->bottomColor = Lighter(LILAC, 0.45f);
    disc->borderWidth = 12;

    float phase = 0;
    for (const Vec3& sparkle : SPARKLES) {
        const Ref<Node> node =
            AddPicture(showcase, "Sparkle", Middle(Vec2(sparkle), Vec2(sparkle.z)), "ui/sparkle")->node;
        // The phase is captured by value, as it moves on by 2.4 radians for the next sparkle to
        // keep them out of step. The size swings between 0.55 and 1.05.
        Animate(node, 1, Loop::Yes, [phase](Pose& pose, float time) {
            pose.Grow("", Vec3(0.8f + 0.25f * std::sin(2 * PI * time + phase)));
        });
        phase += 2.4f;
    }

    const Ref<Node> icons = AddRect(showcase, "Icons")->node;
    // Moves the parent of all the layouts, so whichever is shown drifts 8 units up and down. The
    // large picture added below is outside this node and keeps still.
    Animate(icons, 2, Loop::Yes, [](Pose& pose, float time) {
        pose.Slide("", {0, 8 * std::sin(PI * time)});
    });
    // The three layouts share the disc, and all of them start hidden.
    AddHiddenIcons(icons, {&window.singleIcon, 1});
    AddHiddenIcons(icons, window.twoIcons);
    AddHiddenIcons(icons, window.threeIcons);
    window.icon = AddPicture(showcase, "Picture", Cover(Vec2(36)), "unlock_panel/customers");
}

// The parts shared by both panels. The background comes first, to lie behind the rest, and it
// takes the touches that miss the button. The theme and the banner are set last, once the window's
// fields hold the parts built here.
Ref<UnlockPanelWindow> UnlockPanel(const char* key, UnlockPanelTheme theme, const char* banner) {
    const Ref<Node> root = AddRect(nullptr, key)->node;
    Ref<UnlockPanelWindow> window = root->Add<UnlockPanelWindow>();
    // Beyond the parent, which may have been fitted to the safe area.
    window->bgImage = AddPicture(root, "Background", Cover(Vec2(-300)), "");
    window->bgImage->preserveAspect = false;
    window->bgImage->raycastTarget = true;
    AddShowcase(*window);
    AddHeadings(*window);

    window->doneButton = AddButton(root, "Done", Middle({0, -700}, BUTTON_SIZE), "GREAT!");
    window->doneButtonText = GameWritten(window->doneButton->node->GetInChildren<Text>());
    PopIn(window->doneButton->node);

    window->SetTheme(theme);
    window->SetBannerText(banner);
    return window;
}

Ref<Node> FeaturePanel() {
    const Ref<UnlockPanelWindow> window =
        UnlockPanel(UnlockPanelWindow::KEY, UnlockPanelTheme::Blue, UnlockPanelWindow::NEW_ITEM);
    // The large picture is the customers' one, so it is hidden here and stays on in CustomerPanel.
    window->icon->node->SetActive(false);
    return window->node;
}

Ref<Node> CustomerPanel() {
    return UnlockPanel(UnlockPanelWindow::CUSTOMER_KEY, UnlockPanelTheme::Pink, UnlockPanelWindow::CUSTOMERS)
        ->node;
}

// The icons alone, left visible and without a window, for one layout of `count` seats.
Ref<Node> IconGroup(size_t count) {
    const Ref<Node> root = AddRect(nullptr, "IconGroup")->node;
    AddIcons(root, count);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(UnlockPanelWindow::KEY, FeaturePanel);
    Assets::AddTemplate(UnlockPanelWindow::CUSTOMER_KEY, CustomerPanel);
    for (GameItemType type : UnlockPanelWindow::ADAPTIVE_TYPES) {
        // Counts from 1, as AddIcons expects. `count` is captured by value, because the template
        // is built after this loop has ended.
        for (size_t count = 1; count <= UnlockPanelWindow::MOST_ICONS; ++count) {
            Assets::AddTemplate(UnlockPanelWindow::AdaptiveKey(type, count),
                                [count] { return IconGroup(count); });
        }
    }
});

}  // namespace
}  // namespace bauble
