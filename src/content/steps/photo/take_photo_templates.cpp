// The photo step, with its camera, and the result window: the photo as a print, the stars above it, the
// applause below, the coins, the way to the next unlock and the buttons under the thumb.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/coins/coin_widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "steps/photo/take_photo_step.h"
#include "steps/photo/take_photo_window.h"

namespace bauble {
namespace {

using namespace kit;

// Vertical fields of view, in degrees, for a jewel in the show's pose seen from the show's camera distance:
// a ring, a packed ring, a necklace and a packed necklace. A necklace's piece fills about as much of the
// picture as a ring does.
const std::vector<float> FIELDS_OF_VIEW{8, 13, 9, 24};

// The interface's height on a screen of 9:16 or wider, and the share of any more height that the result card
// rises by.
constexpr float REFERENCE_HEIGHT = 1920;
constexpr float CARD_LIFT = 0.4f;

Ref<Node> TakePhotoStepTemplate() {
    Ref<Node> root = Node::Create(TakePhotoStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<TakePhotoStep> step = root->Add<TakePhotoStep>();
    step->targetParent = AddNode(root, "PhotoSlot");
    step->cam = AddWith<Camera>(root, "PhotoCamera");
    step->cam->node->SetActive(false);
    step->cam->SetEnabled(false);
    // The photo shows the jewel alone on a clear ground.
    step->cam->clearMode = ClearMode::Depth;
    step->cam->cullingMask = {Layer::TakePhoto};
    step->cam->nearClipPlane = 0.05f;
    step->cam->farClipPlane = 5;
    step->FieldOfViews = FIELDS_OF_VIEW;
    return root;
}

// The photo on a print, with the applause on its lower margin.
void AddPrint(TakePhotoWindow& window, Ref<Node> column) {
    Ref<Panel> print = AddPanel(column, "Print", Top({0, -500}, {530, 580}), WHITE, 26);
    print->borderWidth = 8;
    print->borderColor = INK;
    print->shadowColor = Darker(INK, 0.5f).WithAlpha(0.45f);
    print->node->SetLocalEulerAngles({0, 0, -2});
    Ref<Panel> ground = AddPanel(print->node, "Ground", Top({0, -250}, {450, 450}), PINK, 12);
    ground->topColor = Lighter(PINK, 0.55f);
    ground->bottomColor = Lighter(LILAC, 0.2f);
    window.photo = AddRect(ground->node, "Photo", Cover())->node->Add<RawImage>();

    // The game writes the numbers after a few blanks, fewer for the followers, which leave room for the icon.
    const auto addApplause = [&](const char* name, float x, const char* icon, float indent) {
        Ref<Node> pill = AddRect(print->node, name, At({0.5f, 0}, {x, 58}, {230, 80}))->node;
        AddPicture(pill, "Icon", At({0, 0.5f}, {34, 0}, {72, 72}), icon);
        Ref<Text> text = GameWritten(
            AddLabel(pill, "Count", {{0, 0}, {1, 1}, {indent / 2, 0}, {-indent, 0}}, "", {50, INK}));
        text->wrap = false;
        text->alignment = TextAlign::Left;
        return text;
    };
    window.heartTxt = addApplause("Hearts", -125, "ui/heart", 0);
    window.fellowTxt = addApplause("Followers", 120, "ui/followers", 36);
}

void AddTitleAndStars(TakePhotoWindow& window, Ref<Node> column) {
    window.title = AddPicture(column, "Title", Top({0, -70}, {640, 170}), "");
    window.title->node->SetActive(false);
    for (int i = 0; i < 6; ++i)
        window.titleSprites.push_back(Assets::Load<Sprite>("result/title_" + std::to_string(i)));

    // The middle star stands higher and larger, as on a podium.
    const std::array<Vec3, 3> seats{{{-175, -225, 130}, {0, -195, 160}, {175, -225, 130}}};
    for (const Vec3& seat : seats) {
        Ref<Node> slot = AddPicture(column, "StarSlot", Top(Vec2(seat), Vec2(seat.z)), "ui/star_empty")->node;
        slot->SetLocalEulerAngles({0, 0, -seat.x / 20});
        window.stars.push_back(AddPicture(slot, "Star", Cover(), "ui/star")->node);
    }
}

void AddReward(TakePhotoWindow& window, Ref<Node> root) {
    Ref<Panel> reward = AddPanel(root, "Reward", Bottom({40, 282}, {330, 100}), CREAM, 50);
    reward->borderWidth = 6;
    reward->borderColor = INK;
    AddPicture(reward->node, "Coin", At({0, 0.5f}, {20, 0}, {120, 120}), "ui/coin");
    window.getCoinCount =
        GameWritten(AddLabel(reward->node, "Count", Middle({40, 0}, {210, 80}), "0", {64, INK}));
    window.m_FlyOrign = AddRect(reward->node, "FlyOrigin", At({0, 0.5f}, {20, 0}, {10, 10}));
}

void AddNextUnlock(TakePhotoWindow& window, Ref<Node> root) {
    NextUnlockWidgets next = bauble::AddNextUnlock(root, Bottom({0, 405}, {760, 150}));
    window.unlockProgressBar = next.bar;
    window.oneUnlockIconContainer = next.oneIconContainer;
    window.oneUnlockImage = next.oneIcon;
    window.twoUnlockIconContainer = next.twoIconContainer;
    window.twoUnlockImages = next.twoIcons;
}

void AddButtons(TakePhotoWindow& window, Ref<Node> root) {
    window.m_RvButton = AddBlankButton(root, "DoubleCoins", Bottom({-235, 130}, {500, 170}), GOLD);
    Ref<Node> face = window.m_RvButton->face;
    AddPicture(face, "Ad", At({0, 0.5f}, {75, 0}, {96, 96}), "ui/play");
    AddPicture(face, "Coin", At({0, 0.5f}, {180, 0}, {100, 100}), "ui/coin");
    window.doubleCoins = GameWritten(AddLabel(face, "Count", {{0, 0}, {1, 1}, {95, 0}, {-250, -30}}, "0",
                                              {70, WHITE, Darker(GOLD, 0.6f)}));

    Ref<Button> next = AddButton(root, "Next", Bottom({275, 130}, {400, 170}), "NEXT");
    next->onClick.Bind(Ref<TakePhotoWindow>(&window), &TakePhotoWindow::OnNextButtonClicked);
    window.btn_next = next->node;

    Ref<Button> replay = AddIconButton(root, "Replay", Bottom({-400, 282}, ROUND_BUTTON_SIZE), "ui/replay");
    replay->onClick.Bind(Ref<TakePhotoWindow>(&window), &TakePhotoWindow::OnReplay);
    window.btn_replay = replay->node;
}

Ref<Node> TakePhotoWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, TakePhotoStep::WINDOW_KEY)->node;
    Ref<TakePhotoWindow> window = root->Add<TakePhotoWindow>();
    Ref<Image> shade = AddShade(root);
    shade->color = Darker(GRAPE, 0.55f).WithAlpha(0.82f);
    AddPicture(shade->node, "Rays", Middle({0, 0}, {2000, 2000}), "ui/rays")->color = WHITE.WithAlpha(0.12f);

    // The stars, the print, the way to the next unlock and the coins read as one card: laid out on a screen
    // of the reference height, which a taller screen lifts by a share of what it adds, so that the card keeps
    // its gaps and stands between the HUD's top row and the buttons under the thumb.
    Ref<Node> card =
        AddRect(root, "Card",
                At({0.5f, CARD_LIFT}, {0, (0.5f - CARD_LIFT) * REFERENCE_HEIGHT}, {1080, REFERENCE_HEIGHT}))
            ->node;
    Ref<Node> column = AddRect(card, "Column", Middle({0, 167}, {1080, 790}))->node;
    AddPrint(*window, column);
    AddTitleAndStars(*window, column);
    window->win_partilce = AddConfetti(column, 520);
    window->win_partilce->node->SetActive(false);

    AddReward(*window, card);
    AddNextUnlock(*window, card);
    AddButtons(*window, root);
    window->unlockConfig = Assets::Load<UnlockConfig>(UnlockConfig::KEY);

    window->m_FlyTarget = AddCoinCounter(root)->node->Get<UiRect>();
    // Keeps every touch from the window while the coins fly.
    window->m_Mask = AddShade(root);
    window->m_Mask->color = CLEAR;
    window->m_Mask->node->SetActive(false);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(TakePhotoStep::TEMPLATE_KEY, TakePhotoStepTemplate);
    Assets::AddTemplate(TakePhotoStep::WINDOW_KEY, TakePhotoWindowTemplate);
});

}  // namespace
}  // namespace bauble
