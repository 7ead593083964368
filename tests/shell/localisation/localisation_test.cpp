/*
 * Follows a text from the language table to the label that shows it. The language comes from the
 * saved setting or, failing that, the device; its name is the key of the table asset;
 * LocalizationMgr parses that table and the components ask it for their key. A missing table, line
 * or key gives the key itself back, and several tests rest on that. The last tests go through the
 * game's real templates and screens instead of small tables made here.
 */
#include "content/shell/sound.h"
#include "platform/device/device.h"
#include "platform/sdk/local_sdk.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text_asset.h"
#include "progression/hud/main_window.h"
#include "progression/unlocks/unlock_panel_window.h"
#include "shell/localisation/language_settings.h"
#include "shell/localisation/localization_elements.h"
#include "shell/localisation/localization_mgr.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_window.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using LocalisationTest = GameTest;

// Registers a table under the language's name, the key by which it is looked up. The text is
// copied into the loader, which may run after this function has returned. Call it before the first
// text is asked for.
void UseTable(std::string language, std::string text) {
    Assets::Add<TextAsset>(std::move(language), [text] { return MakeAsset<TextAsset>(TextAsset{text}); });
}

TEST_F(LocalisationTest, TheTableGivesTextsWithLineBreaksAndMarkers) {
    // A line is split at its first " = ", so the value of A keeps the second one, and it keeps the
    // carriage return because only the line feed ends a line. An empty line is skipped, but a line
    // without a separator ends the reading, which is why After is not found.
    UseTable("English",
             "A = x = y\r\n"
             "\n"
             "Two = one\\nline\n"
             "Same = first\n"
             "Same = second\n"
             "Name = Hi {script=PlayerName}, {script=Nothing} {script=PlayerName}\n"
             "Broken line\n"
             "After = never read\n");
    LocalizationUtils::Functions()["PlayerName"] = [] { return std::string("Ada"); };
    LocalizationMgr& texts = *LocalizationMgr::Instance();

    EXPECT_EQ(texts.GetLocalization("A"), "x = y\r");
    // The table holds a backslash and an n, which become a real line break.
    EXPECT_EQ(texts.GetLocalization("Two"), "one\nline");
    EXPECT_EQ(texts.GetLocalization("Same"), "first");
    EXPECT_THAT(logLines, testing::Contains("Same value : Same _ second"));
    // A marker with a registered function is replaced wherever it occurs; one without stays as
    // written.
    EXPECT_EQ(texts.GetLocalization("Name"), "Hi Ada, {script=Nothing} Ada");
    EXPECT_EQ(texts.GetLocalization("After"), "After");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("line [Broken line] of [English] has NO")));
    EXPECT_EQ(texts.GetLocalization("Missing key"), "Missing key");

    // A language chosen later has no table.
    LanguageSettings::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(texts.GetLocalization("Two"), "Two");
}

TEST_F(LocalisationTest, ANonsenseSavedLanguageFallsBackToTheDevicesWithOneWarning) {
    UseTable("French", "OOPS! = OUPS !\n");
    Device::SetLanguage(SystemLanguage::French);
    // Saved before the first text is asked for, so that the language is worked out from this
    // value.
    Prefs::SetString(LanguageSettings::SAVEKEY, "Klingon");
    EXPECT_EQ(LocalizationMgr::Instance()->GetLocalization("OOPS!"), "OUPS !");
    EXPECT_EQ(LanguageSettings::Language(), SystemLanguage::French);
    EXPECT_EQ(
        std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("Klingon") != std::string::npos; }),
        1);
    // Choosing the language already in use still saves it, and so replaces the nonsense.
    LanguageSettings::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(Prefs::GetString(LanguageSettings::SAVEKEY), "French");
}

TEST_F(LocalisationTest, ElementsShowTheirKeysTextOrPicture) {
    UseTable("English", "Hello = Bonjour\nStar = ui/star\n");
    Assets::AddTemplate("Labels", [] {
        const Ref<Node> root = UiRect::Create("Labels")->node;
        // This component is added alone and a Text is read from the node later, while
        // Localization_View_Text is put beside a Text that is already there. The two image
        // components differ in the same way.
        UiRect::Create("Built in", root)->node->Add<Text_Localization>()->LocalizationKey = "Hello";
        const Ref<Node> view = UiRect::Create("View", root)->node;
        view->Add<Text>()->text = "unchanged";
        view->Add<Localization_View_Text>()->LocalizationKey = "Hello";
        const Ref<Node> unkeyed = UiRect::Create("Unkeyed", root)->node;
        unkeyed->Add<Text>()->text = "as it was";
        // Without a key the component leaves the text alone.
        unkeyed->Add<Localization_View_Text>();
        const Ref<Image_Localization> image =
            UiRect::Create("Picture", root)->node->Add<Image_Localization>();
        image->LocalizationKey = "Star";
        image->ResetImageSize = true;
        const Ref<Node> viewImage = UiRect::Create("View picture", root)->node;
        viewImage->Add<Image>();
        viewImage->Add<Localization_View_Image>()->LocalizationKey = "Star";
        return root;
    });
    // The keys were set on the template, so the copy has them from its first frame.
    const Ref<Node> labels = Instantiate(Assets::LoadTemplate("Labels"));
    RunFrames();
    EXPECT_EQ(labels->Find("Built in")->Get<Text>()->text, "Bonjour");
    EXPECT_EQ(labels->Find("View")->Get<Text>()->text, "Bonjour");
    EXPECT_EQ(labels->Find("Unkeyed")->Get<Text>()->text, "as it was");
    const Ref<Image> picture = labels->Find("Picture")->Get<Image>();
    EXPECT_EQ(picture->sprite, Assets::Load<Sprite>("ui/star"));
    EXPECT_EQ(UiRect::Of(picture->node)->Size(), picture->sprite->NativeSize());
    EXPECT_EQ(labels->Find("View picture")->Get<Image>()->sprite, Assets::Load<Sprite>("ui/star"));

    labels->Destroy();
    RunFrames();
    // Nothing is compared here: the destroyed elements must have stopped listening, or this would
    // call into them.
    LocalizationMgr::Instance()->OnUpdateLocalization.Raise();
}

// Every fixed label of every template that content adds, windows, cards and menu entries alike, has its
// English text in the table.
TEST_F(LocalisationTest, TheEnglishTableHoldsEveryFixedLabel) {
    // The line break in front lets the first line be found like the others. Searching for a break,
    // the key and " = " keeps a key such as Day from matching the end of a line for Next Day.
    const std::string table = "\n" + Assets::Load<TextAsset>("English")->text;
    int windows = 0;
    for (const std::string& key : Assets::TemplateKeys()) {
        const Ref<Node> root = Assets::LoadTemplate(key);
        if (root->Get<UIWindow>()) ++windows;
        for (Ref<Localization_View_Text> label :
             root->GetAllInChildren<Localization_View_Text>(Search::All)) {
            if (label->LocalizationKey.empty()) continue;
            EXPECT_NE(table.find("\n" + label->LocalizationKey + " = "), std::string::npos)
                << key << ": " << label->LocalizationKey;
        }
    }
    // Guards against passing because few or no templates were visited.
    EXPECT_GT(windows, 10);
}

// The device speaks French, for which there is no table, or the saved language is nonsense.
class ForeignDeviceTest : public ProgressionTest, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignDeviceTest, TheScreensStillReadInEnglish) {
    Device::SetLanguage(SystemLanguage::French);
    // Only a parameter that is not empty is saved. This and the device's language are set before
    // the scene loads, so the first label already meets them.
    if (*GetParam()) Prefs::SetString(LanguageSettings::SAVEKEY, GetParam());
    SoundFacade();
    LoadMain();
    const Ref<MainWindow> hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    hud->SetLevelText("DAY 4");
    RunFrames();
    EXPECT_EQ(hud->node->Find("Day")->Get<Text>()->text, "DAY 4");
    EXPECT_EQ(hud->node->Find("Settings/Card/Title")->Get<Text>()->text, "SETTINGS");
    int fixed = 0;
    for (Ref<Localization_View_Text> label :
         hud->node->GetAllInChildren<Localization_View_Text>(Search::All)) {
        if (label->LocalizationKey.empty()) continue;
        // The fixed keys are their own English wording, so a label must equal its key whether the
        // text came from the table or the key was handed back.
        EXPECT_EQ(label->node->Get<Text>()->text, label->LocalizationKey);
        ++fixed;
    }
    EXPECT_GT(fixed, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, ForeignDeviceTest, testing::Values("", "Nonsense"));

}  // namespace
}  // namespace bauble
