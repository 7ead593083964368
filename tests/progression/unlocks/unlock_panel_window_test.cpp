/*
 * Checks what the unlock panel shows for items, steps and mechanics, when its done button appears,
 * and how a locked choice button looks. A test opens a panel in a freshly loaded Main, hands it
 * one kind of unlock, and reads back the enabled images around the panel's single icon. Icons come
 * from UnlockConfig, which one test replaces with its own, and from rendered models once
 * StartPictures has run.
 */
#include "progression/unlocks/unlock_panel_window.h"

#include "content/kit/widgets.h"
#include "content/workpieces/nuts.h"
#include "platform/input/haptics.h"
#include "progression/unlocks/unlock_button.h"
#include "progression/unlocks/unlock_config.h"
#include "shell/utilities/model_icon.h"
#include "shell/windows/ui_canvas_window.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using namespace kit;
using testing::ElementsAre;
using Sprites = std::vector<Asset<Sprite>>;

class UnlockPanelTest : public ProgressionTest {
protected:
    // Main is loaded first because the panel is hung under the content node of the canvas window.
    // Each call loads it again, so a test that needs a second panel simply calls Open again.
    Ref<UnlockPanelWindow> Open(const char* key = UnlockPanelWindow::KEY) {
        LoadMain();
        return InstantiateWindow(key, UICanvasWindow::Instance()->content->node)->Get<UnlockPanelWindow>();
    }

    // Searches from the parent of the single icon, so images inside an added icon group are found
    // too. Disabled images are skipped, and the rest keep the order of the search, which the
    // comparisons rely on.
    static Sprites ShownIcons(Ref<UnlockPanelWindow> panel) {
        Sprites sprites;
        for (Ref<Image> icon : panel->singleIcon->node->Parent()->GetAllInChildren<Image>()) {
            if (icon->IsEnabled()) sprites.push_back(icon->sprite);
        }
        return sprites;
    }

    // Ids run from 0 to count - 1, so Items(GameItemType::Nut, 3)[2] is nut 2.
    static Descrs<UnlockItemDescr> Items(GameItemType type, int count) {
        Descrs<UnlockItemDescr> items;
        for (int id = 0; id < count; ++id) {
            items.push_back(MakeAsset<UnlockItemDescr>());
            items.back()->ItemType = type;
            items.back()->ItemId = id;
        }
        return items;
    }
};

TEST_F(UnlockPanelTest, TheDoneButtonComesAfterASecondAndAnswersWithAPulse) {
    const Ref<UnlockPanelWindow> panel = Open();
    std::vector<std::string> calls;
    panel->doneButtonClickedAction = [&] { calls.push_back("done"); };
    Haptics::Played().Add(panel, [&](Haptic) { calls.push_back("pulse"); });
    // The button is still hidden at 0.9 seconds and can be tapped at 1.4. Both callbacks write to
    // one list, which proves the pulse comes before the action.
    RunSeconds(0.9f);
    EXPECT_FALSE(panel->doneButton->node->IsActive());
    RunSeconds(0.5f);
    Tap(panel->doneButton->node);
    EXPECT_THAT(calls, ElementsAre("pulse", "done"));
}

TEST_F(UnlockPanelTest, ItemsTakeTheLayoutForTheirTypeAndNumber) {
    using enum GameItemType;
    auto config = MakeAsset<UnlockConfig>();
    // The loader hands out the same object at each request, so rows changed inside the loop reach
    // the panel opened afterwards.
    Assets::Add<UnlockConfig>(UnlockConfig::KEY, [config] { return config; });
    // The number alone does not decide the layout: two sprays get the icon group, while two or
    // four ring box colours do not.
    const struct {
        GameItemType type;
        int count;
        bool adaptive;
    } cases[] = {{Spray, 0, false}, {Spray, 1, false},        {Spray, 2, true},
                 {Jewel, 5, true},  {RingBoxColor, 2, false}, {RingBoxColor, 4, false}};
    for (const auto& [type, count, adaptive] : cases) {
        SCOPED_TRACE(testing::Message() << ToString(type) << count);
        config->UnlockItems.clear();
        Sprites expected;
        for (int id = 0; id < count; ++id) {
            config->UnlockItems.push_back({.Icon = MakeAsset<Sprite>(), .ItemType = type, .ItemId = id});
            // At most three icons are shown. Five jewels have ids 0 to 4, and the panel is
            // expected to show 0, 1 and 2.
            if (id < 3) expected.push_back(config->UnlockItems.back().Icon);
        }
        const Ref<UnlockPanelWindow> panel = Open();
        panel->SetUnlockItems(Items(type, count));
        EXPECT_EQ(ShownIcons(panel), expected);
        // An instantiated template carries its name with "(Clone)" added, so finding that name
        // shows whether the group was created.
        EXPECT_EQ(bool(panel->singleIcon->node->Parent()->Find("IconGroup(Clone)")), adaptive);
    }
}

TEST_F(UnlockPanelTest, AFeatureShowsItsAnimationOrElseItsIconOrElseNothing) {
    // Registering this template gives the Spray step an animation. The nut mechanic further down
    // falls back to its icon, and the unknown step has neither, which must leave the panel without
    // a picture.
    Assets::AddTemplate("UnlockSprayStep", [] { return AddRect(nullptr, "Film")->node; });
    UnlockStepDescr step;
    step.StepType = "Spray";
    Ref<UnlockPanelWindow> panel = Open();
    panel->SetUnlockStep(step);
    EXPECT_TRUE(panel->singleIcon->node->Parent()->Find("Film(Clone)"));
    EXPECT_THAT(ShownIcons(panel), ElementsAre());

    UnlockMechanicDescr mechanic;
    mechanic.MechanicType = MechanicType::Nut;
    panel = Open();
    panel->SetUnlockMechanic(mechanic);
    EXPECT_THAT(ShownIcons(panel), ElementsAre(ConfigUtils::GetUnlockedMechanic(MechanicType::Nut)));

    step.StepType = "Unheard of";
    panel = Open();
    panel->SetUnlockStep(step);
    EXPECT_THAT(ShownIcons(panel), ElementsAre());
}

TEST_F(UnlockPanelTest, AWorkpieceShowsItsModelOnceDrawingHasStartedAndItsDrawingBefore) {
    const UnlockItem* row = Assets::Load<UnlockConfig>(UnlockConfig::KEY)->Find(GameItemType::Nut, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ModelKey, workpieces::NUTS[2].key);
    Ref<UnlockPanelWindow> panel = Open();
    panel->SetUnlockItems({Items(GameItemType::Nut, 3)[2]});
    EXPECT_THAT(ShownIcons(panel), ElementsAre(row->Icon));

    // The picture is chosen when the items are set, so a new panel is opened after this call. The
    // first one was filled before it and used the row's drawn icon.
    StartPictures();
    panel = Open();
    panel->SetUnlockItems({Items(GameItemType::Nut, 3)[2]});
    // The key and the angles must both be those of the row for this sprite to equal the one in the
    // panel.
    const Asset<Sprite> model = ModelIcon(row->ModelKey, row->ModelAngles);
    ASSERT_TRUE(model);
    EXPECT_THAT(ShownIcons(panel), ElementsAre(model));
    RunSeconds(1.5f);
    TakePicture("unlock_nut");
}

TEST_F(UnlockPanelTest, ThePanelsFitEveryScreen) {
    for (const std::pair<int, int>& size : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        const int width = size.first, height = size.second;
        StartPictures(width, height);
        const auto check = [&](Ref<UnlockPanelWindow> panel, const std::string& name) {
            // Long enough for the done button, which takes about a second, to be there when it is
            // measured.
            RunSeconds(1.5f);
            TakePicture(fmt::format("unlock_{}_{}x{}", name, width, height));
            // Screen y grows upwards: the text must end below the top edge, and the button must
            // start above 0.
            EXPECT_LT(panel->congratulationText->GetRect()->ScreenRect().max.y, height);
            EXPECT_GT(UiRect::Of(panel->doneButton->node)->ScreenRect().min.y, 0);
        };
        check(Open(UnlockPanelWindow::CUSTOMER_KEY), "customers");

        Ref<UnlockPanelWindow> panel = Open();
        panel->SetBannerText("NEW FEATURE");
        panel->SetUnlockMechanic(*State().GetMechanicDescr(MechanicType::Spoon));
        panel->SetTypeName("CULINARY JEWELRY");
        check(panel, "feature");

        panel = Open();
        // The three sizes give three cases: three sprays at 540x1260, two sprays at 540x960 and
        // two jewels at 720x960.
        panel->SetUnlockItems(
            Items(width == 720 ? GameItemType::Jewel : GameItemType::Spray, height == 960 ? 2 : 3));
        check(panel, "items");
    }
}

TEST_F(UnlockPanelTest, ALockedChoiceShowsItsDayInPlaceOfItsAnimation) {
    const Ref<Button> button = AddBlankButton(nullptr, "Marble", Middle({}, {300, 300}), GRAPE);
    // The button is wired by hand here. The day label is a child of the lock node, so it comes and
    // goes with it.
    const Ref<UnlockButton> choice = button->node->Add<UnlockButton>();
    choice->button = button;
    choice->m_Image = AddPicture(button->face, "Still", Cover(), "ui/gem");
    choice->m_Ani = AddRect(button->face, "Film")->node;
    choice->unlockGO = AddRect(button->face, "Lock")->node;
    choice->unlockTitle = AddLabel(choice->unlockGO, "Day", Cover(), "");

    choice->Lock("DAY 7");
    EXPECT_EQ(choice->unlockTitle->text, "DAY 7");
    EXPECT_TRUE(choice->unlockGO->IsActive());
    EXPECT_FALSE(button->IsInteractable() || choice->m_Ani->IsActive());
    choice->Unlock();
    EXPECT_FALSE(choice->unlockGO->IsActive());
    EXPECT_TRUE(button->IsInteractable() && choice->m_Ani->IsActive());
    // Once unlocked, the still picture is faded to the smallest step above zero in eight bits, and
    // the animation takes its place.
    EXPECT_FLOAT_EQ(choice->m_Image->color.a, 1.f / 255);
}

}  // namespace
}  // namespace bauble
