// The counter screen: the day, the customer's wish, her accept buttons and the way to the next unlock.
#include "content/progression/coins/coin_widgets.h"
#include "content/progression/hud/hud_widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "platform/animation/animator.h"
#include "progression/customers/customer_window.h"
#include "progression/daily/daily_reward_control.h"

namespace bauble {
namespace {

using namespace kit;

// Where the wish stands: beside the head of the customer at the counter.
const Vec2 BUBBLE_PLACE{250, 470};

void AddNextUnlock(CustomerWindow& window, Ref<Node> root) {
    // The qualifier calls the shared builder from the enclosing namespace, which has the same name
    // as this function but takes a place and returns the widgets.
    NextUnlockWidgets next = bauble::AddNextUnlock(root, Top({0, -275}, {760, 150}));
    window.unlockProgressBar = next.bar;
    window.oneUnlockIconContainer = next.oneIconContainer;
    window.oneUnlockImage = next.oneIcon;
    window.twoUnlockIconContainer = next.twoIconContainer;
    window.twoUnlockImages = next.twoIcons;
}

Ref<Node> AddVipEffect(Ref<Node> root) {
    // Just over her accept button, so that it reads as one offer and hides no face.
    Ref<Node> effect = AddRect(root, "VipEffect", Bottom({0, 610}, {700, 200}))->node;
    Ref<Image> rays = AddPicture(effect, "Rays", Middle({0, 0}, {520, 520}), "ui/rays");
    rays->color = GOLD.WithAlpha(0.55f);
    // One full turn in 12 seconds is 30 degrees a second, so at 3 seconds the rays stand at -90.
    // The clip ends at -360, which looks the same as 0, so the loop has no jump.
    constexpr float TURN_SECONDS = 12;
    rays->node->Add<Animator>()->controller =
        MakeController(MakeClip("turn", TURN_SECONDS, Loop::Yes, [](auto& pose, float time) {
            pose.Turn("", {0, 0, -360 * time / TURN_SECONDS});
        }));
    Ref<Panel> ribbon = AddPanel(effect, "Ribbon", Middle({}, {520, 140}), GOLD, 70);
    ribbon->topColor = Lighter(GOLD, 0.4f);
    ribbon->borderWidth = 8;
    ribbon->borderColor = WHITE;
    AddPicture(ribbon->node, "Crown", At({0.5f, 1}, {0, 20}, {150, 120}), "ui/crown");
    AddLabel(ribbon->node, "Title", Cover({30, 10}), "VIP GUEST", {84, WHITE, Darker(GOLD, 0.6f)});
    return effect;
}

// A round key down the left edge, with its mark in its corner. Gives the mark.
Ref<Node> AddShortcut(Ref<Button> button) {
    Ref<Node> tip = AddPicture(button->face, "Tip", At({1, 1}, {-14, -14}, {64, 64}), "ui/alert")->node;
    // The mark starts hidden, and whoever receives it from here decides when it shows.
    tip->SetActive(false);
    return tip;
}

Place ShortcutPlace(int row) {
    constexpr float FIRST_Y = -300;
    constexpr float GAP = 175;
    // Rows count down from the top left corner, 175 apart: row 0 is at -300 and row 3 at -300 - 3
    // * 175 = -825.
    return At({0, 1}, {110, FIRST_Y - GAP * row}, ROUND_BUTTON_SIZE);
}

void AddShortcuts(CustomerWindow& window, Ref<Node> root) {
    // The click bindings below take a Ref, so one is made from the plain reference.
    const Ref<CustomerWindow> self(&window);
    Ref<Button> daily = AddIconButton(root, "Daily", ShortcutPlace(0), "ui/calendar", TANGERINE);
    daily->onClick.Bind(self, &CustomerWindow::OnDailyReward);
    // The daily button's mark goes to a control on the button itself, while the other three marks
    // go to the window.
    Ref<DailyRewardControl> control = daily->node->Add<DailyRewardControl>();
    control->m_UpdateTip = AddShortcut(daily);

    Ref<Button> shop = AddIconButton(root, "Shop", ShortcutPlace(1), "ui/shop", BERRY);
    shop->onClick.Bind(self, &CustomerWindow::OnSkinShop);
    window.btn_shop = shop->node;
    window.shop_tip = AddShortcut(shop);

    Ref<Button> decorate = AddIconButton(root, "Decorate", ShortcutPlace(2), "ui/brush", SKY);
    decorate->onClick.Bind(self, &CustomerWindow::OnDecorate);
    window.btn_decorate = decorate->node;
    window.decorate_tip = AddShortcut(decorate);

    Ref<Button> album = AddIconButton(root, "Album", ShortcutPlace(3), "ui/album", GRAPE);
    album->onClick.Bind(self, &CustomerWindow::OnAlbum);
    window.btn_album = album->node;
    window.album_tip = AddShortcut(album);
    // These three start hidden, and the window holds their nodes so that it can show them; the
    // daily button is active from the start. The rows are fixed, so a hidden button leaves its
    // place empty and the ones below do not move up.
    for (Ref<Node> button : {window.btn_shop, window.btn_decorate, window.btn_album})
        button->SetActive(false);
}

Ref<Node> CustomerWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_CustomerWindow")->node;
    Ref<CustomerWindow> window = root->Add<CustomerWindow>();
    window->levelTxt = GameWritten(AddLabel(root, "Day", Top({0, -105}, {620, 130}), "DAY 2", TITLE));
    AddNextUnlock(*window, root);
    // The config is fetched while the window is being built, so it must be registered by then.
    window->unlockConfig = Assets::Load<UnlockConfig>(UnlockConfig::KEY);

    window->vipEffect = AddVipEffect(root);
    window->bubbleImage = AddPicture(root, "Bubble", Middle(BUBBLE_PLACE, {360, 311}), "");

    window->normalAcceptButton = AddButton(root, "Accept", Bottom({0, 300}, {600, 190}), "ACCEPT");
    window->normalAcceptButton->onClick.Bind(window, &CustomerWindow::OnAccept);

    // This button covers nearly the same place as the normal accept button, 330 against 300 from
    // the bottom, so the two cannot usefully show together. The builder leaves both active and
    // hands them to the window, which has to choose.
    window->vipAcceptButton = AddBlankButton(root, "VipAccept", Bottom({0, 330}, {640, 190}), GOLD);
    AddPicture(window->vipAcceptButton->face, "Ad", At({0, 0.5f}, {100, 0}, {110, 110}), "ui/play");
    // Beside the badge.
    AddLabel(window->vipAcceptButton->face, "Caption", {{0, 0}, {1, 1}, {60, 0}, {-220, -28}}, "ACCEPT",
             {72, WHITE, Darker(GOLD, 0.6f)});
    window->vipAcceptButton->onClick.Bind(window, &CustomerWindow::OnVipClick);
    window->skipVipButton = AddButton(root, "SkipVip", Bottom({0, 130}, {420, 130}), "NO, THANKS", GRAPE);
    window->skipVipButton->onClick.Bind(window, &CustomerWindow::OnSkipVipClick);

    AddCoinCounter(root);
    AddShortcuts(*window, root);
    AddSettings(root);
    return root;
}

const Registration content([] { Assets::AddTemplate("UI_CustomerWindow", CustomerWindowTemplate); });

}  // namespace
}  // namespace bauble
