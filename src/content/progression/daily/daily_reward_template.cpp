// The daily reward: a card of 25 days in five rows, with the claim, or the ad and the time until midnight.
#include "content/progression/coins/coin_widgets.h"
#include "content/progression/hud/hud_widgets.h"
#include "platform/animation/animator.h"
#include "platform/tweens/ease.h"
#include "platform/ui/layout_group.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/daily/daily_reward_item.h"
#include "progression/daily/daily_reward_windows.h"

namespace bauble {
namespace {

using namespace kit;

constexpr const char* BACKGROUNDS[] = {"daily_items_bg_01", "daily_items_bg_02"};
const Vec2 CELL_SIZE{168, 196};
// Measured from centre to centre. Five cells take 5 * 168 + 4 * 12 = 888 of a row's 900.
constexpr float CELL_GAP = 180;
constexpr float FIRST_ROW_Y = 360;
// Equal to a cell's height, so the rows touch. They run down from 360 by way of 164, -32 and -228
// to -424.
constexpr float ROW_GAP = 196;
const Vec2 CARD_SIZE{1000, 1560};
// The card stands a little smaller than its layout, so that on a screen no taller than 9:16 its badge stays
// under the HUD's next unlock rather than over its words.
constexpr float CARD_SCALE = 0.9f;
// From the screen's foot.
constexpr float CARD_FOOT = 60;
// Over the counter screen and under the settings.
constexpr int POPUP_ORDER = 10;

// Builds one day's cell and hands its nodes to the item, which can then show the state of the day.
// Later children draw over earlier ones, so the glow shows only around the background, and the
// tick stays clear above the mask that dims the rest.
Ref<Node> Cell() {
    Ref<Node> root = AddRect(nullptr, "DailyItem", Middle({}, CELL_SIZE))->node;
    Ref<DailyRewardItem> item = root->Add<DailyRewardItem>();
    item->Tran_starbg = AddPicture(root, "Glow", Middle({}, CELL_SIZE * 1.45f), "ui/glow")->node;
    item->Tran_starbg->Get<Image>()->color = GOLD.WithAlpha(0.8f);
    item->Image_itembg = AddPicture(root, "Background", Cover(), "UI/DailyBonus/daily_items_bg_02");
    item->Tran_bg = item->Image_itembg->node;
    item->Tran_content_coin = AddRect(root, "Coins")->node;
    item->Image_icon = AddPicture(item->Tran_content_coin, "Icon", Middle({0, 22}, {122, 122}), "");
    item->Text_num = GameWritten(
        AddLabel(item->Tran_content_coin, "Number", Bottom({0, 34}, {150, 52}), "300", {44, INK}));
    item->Tran_Content_skin = AddRect(root, "Skin")->node;
    item->Image_skin = AddPicture(item->Tran_Content_skin, "Icon", Middle({0, 22}, {122, 122}), "");
    // Coins and skin fill the same place, so only one of them should show. A new cell starts with
    // the coins.
    item->Tran_Content_skin->SetActive(false);
    item->Tran_star = AddPicture(root, "Star", At({1, 1}, {-18, -18}, {62, 62}), "ui/star")->node;
    const Ref<Panel> mask = AddPanel(root, "Mask", Cover({6, 6}), INK.WithAlpha(0.25f), 34);
    item->Tran_mask = mask->node;
    item->Image_mask = mask;
    item->Image_ok = AddPicture(root, "Ok", Middle({0, 10}, {120, 120}), "ui/check");
    item->Tran_ok = item->Image_ok->node;
    // The tick stamps down once, as the day is claimed.
    Ref<Animator> stamp = root->Add<Animator>();
    constexpr float STAMP_SECONDS = 0.4f;
    stamp->controller = MakeController(MakeClip("claim", STAMP_SECONDS, Loop::No, [](Pose& pose, float time) {
        // The ease goes past 1 before it settles, and the unclamped blend keeps that: at 1.1 the
        // scale is 1.8 - 0.8 * 1.1 = 0.92, a small squash. The clip finds the tick by its node
        // name, "Ok", so the two must change together.
        pose.Scale("Ok", Vec3(LerpUnclamped(1.8f, 1.f, Eased(Ease::OutBack, time / STAMP_SECONDS))));
    }));
    // Left off, so that building a cell doesn't play the stamp. It has to be enabled when a day is
    // claimed.
    stamp->SetEnabled(false);
    return root;
}

// Puts the claim button and the pair for an ad and the countdown in the same place at the card's
// foot, the latter hidden at first. Only the countdown's click is bound here; the other two
// buttons are just handed to the window.
void AddClaim(DailyRewardWindows& window, Ref<Node> card) {
    Ref<Node> claimGroup = AddRect(card, "ClaimGroup", Bottom({0, 140}, {900, 200}))->node;
    window.m_Claim = AddButton(claimGroup, "Claim", Middle({}, BUTTON_SIZE), "CLAIM");

    Ref<Node> adGroup = AddRect(card, "AdGroup", Bottom({0, 140}, {900, 200}))->node;
    window.m_RVBtn = AddBlankButton(adGroup, "NextDay", Middle({-200, 0}, {420, 170}), TANGERINE);
    AddPicture(window.m_RVBtn->face, "Ad", At({0, 0.5f}, {72, 0}, {96, 96}), "ui/play");
    AddLabel(window.m_RVBtn->face, "Caption", {{0, 0}, {1, 1}, {50, 0}, {-150, -30}}, "NEXT DAY",
             {58, WHITE, Darker(TANGERINE, 0.5f)});
    window.m_GrayTime =
        AddBlankButton(adGroup, "Countdown", Middle({225, 0}, {380, 170}), Lighter(INK, 0.55f));
    window.m_GrayTime->onClick.Bind(Ref<DailyRewardWindows>(&window), &DailyRewardWindows::OnGrayTimeEvent);
    window.m_Time = GameWritten(
        AddLabel(window.m_GrayTime->face, "Time", Middle({0, -22}, {330, 70}), "00:00:00", {60, WHITE, INK}));
    // A child of the time's own node, so the words move and hide with the digits.
    AddLabel(window.m_Time->node, "Caption", Middle({0, 62}, {330, 50}), "FREE IN", {38, WHITE, INK});
    adGroup->SetActive(false);
}

Ref<Node> DailyRewardWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, DailyRewardControl::WINDOW_KEY)->node;
    Ref<DailyRewardWindows> window = root->Add<DailyRewardWindows>();
    Ref<Canvas> canvas = root->Add<Canvas>();
    // Without this the order below would not set the popup apart from the canvas around it.
    canvas->overrideSorting = true;
    canvas->sortingOrder = POPUP_ORDER;
    AddShade(root);
    // Standing on the screen's foot on every shape, so that it hides the counter's buttons wholly rather
    // than cutting one off at its edge, with its badge under the day's title and the next unlock.
    Ref<Node> card =
        AddCard(root, "Card", Bottom({0, CARD_SCALE * CARD_SIZE.y / 2 + CARD_FOOT}, CARD_SIZE))->node;
    AddPopIn(card, CARD_SCALE);
    AddPicture(card, "Badge", Top({0, 20}, {230, 230}), "ui/calendar");
    AddLabel(card, "Title", Top({0, -200}, {800, 110}), "DAILY REWARD", HEADING);
    AddLabel(card, "Text", Top({0, -275}, {820, 64}), "Come back every day for more coins!", BODY);
    // The window's array sets the number of rows. They are left empty here, and the layout spaces
    // whatever cells are put in them.
    for (int row = 0; row < std::ssize(window->Tran_ani); ++row) {
        window->Tran_ani[row] = AddRect(card, "Row" + std::to_string(row + 1),
                                        Middle({0, FIRST_ROW_Y - ROW_GAP * row}, {900, CELL_SIZE.y}))
                                    ->node;
        // The layout wants the space between neighbours, not between centres: 180 - 168 = 12.
        window->Tran_ani[row]->Add<HorizontalLayout>()->spacing = CELL_GAP - CELL_SIZE.x;
    }
    AddClaim(*window, card);
    window->m_CloseBtn =
        AddIconButton(card, "Close", At({1, 1}, {-50, -50}, ROUND_BUTTON_SIZE), "ui/close", CORAL);
    window->Tran_debug = AddRect(card, "Debug", At({0, 0}, {120, 60}, {200, 120}))->node;
    window->m_Debug = AddButton(window->Tran_debug, "ClaimAll", Cover(), "DEBUG", GRAPE);
    window->Tran_debug->SetActive(false);
    window->m_CoinIcon = AddCoinCounter(root)->m_icon;
    // An invisible sheet that catches touches while it is active. Added last, it lies over the
    // card and the coin counter, so it must be switched off again for the buttons to work.
    window->m_Mask = AddPanel(root, "Mask", Cover(), CLEAR, 0);
    window->m_Mask->raycastTarget = true;
    window->m_Mask->node->SetActive(false);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(DailyRewardWindows::CELL_KEY, Cell);
    Assets::AddTemplate(DailyRewardControl::WINDOW_KEY, DailyRewardWindowTemplate);
    for (const char* name : BACKGROUNDS) {
        // Gives the same sprite a second key, its long path, and loads it only when asked for. The
        // name is captured by value, as the loop is over by then.
        Assets::Add<Sprite>(
            fmt::format("Assets/DailyReward_ShellArt/Resources_moved/UI/DailyBonus/{}.png", name),
            [name] { return Assets::Load<Sprite>(fmt::format("UI/DailyBonus/{}", name)); });
    }
});

}  // namespace
}  // namespace bauble
