/*
 * Drives the analytics, privacy and rating code against a fake sdk and checks the calls and events
 * it records. A test sets the fake's connection, consent, services or platform first, then acts
 * through SendEventManager, the settings window or QZPRateUs_Copy. The rating popup also holds a
 * lock that sdk.MayShowPopup reveals, and every way of closing the card has to free it.
 */
#include "content/shell/sound.h"
#include "platform/device/device.h"
#include "progression/analytics/privacy_settings_manager.h"
#include "progression/analytics/qzp_rate_us_copy.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/hud/main_window.h"
#include "progression/hud/set_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AnalyticsTest : public ProgressionTest {
protected:
    // The settings over the HUD of this level.
    void OpenSettings(int level = 0) {
        // Find and the taps on the settings need this to have run, since it fills hud and
        // settings.
        SoundFacade();
        LoadMain(level);
        hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        RunFrames();
        Tap(hud->node->Find("Gear"));
        RunSeconds(0.5f);
        settings = Scenes::Find<SetWindow>();
    }

    Ref<Node> Find(const char* path) const { return settings->node->Find(path); }
    static Ref<Node> Card() {
        const Ref<RateUsCanvas> card = Scenes::Find<RateUsCanvas>();
        // Gives null when no rating card is open, so tests can check for its absence directly.
        return card ? card->node : nullptr;
    }

    Ref<MainWindow> hud;
    Ref<SetWindow> settings;
};

// A missing key throws and fails the test instead of comparing against a default value.
AnalyticsValue Value(const SdkCall& call, const std::string& key) { return call.params.at(key); }

TEST_F(AnalyticsTest, MissionsCarryTheDayTheVipRuleAndTheStartTypeAndStepsCountWithinThem) {
    SendEventManager& events = SendEventManager::Instance();
    // Levels count from 0 and missions from 1, so level 4 is reported as mission 5.
    LoadMain(4);
    events.MissionStartEvent("");
    events.MiniLevelStarted("Choose Nut", true);
    // Only a step started as the first takes a new number: Choose Nut is 1, Cut Nut is 2, and its
    // two repeats and its completion stay at 2. Completing the mission resets the count, so Spray
    // Nut is 1 again.
    for (bool first : {true, false, false}) events.MiniLevelStarted("Cut Nut", first);
    events.MiniLevelCompleted("Cut Nut");
    events.OpenSkinShop();
    events.MissionCompleteEvent(false, "completeReplay");
    events.MiniLevelStarted("Spray Nut", true);

    const std::vector<SdkCall> started = sdk.CallsOf("missionStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].mission, 5);
    EXPECT_THAT(started[0].params, ElementsAre(Pair("missionStartedType", AnalyticsValue("new")),
                                               Pair("missionType", AnalyticsValue("levels"))));

    std::vector<std::pair<std::string, int>> steps;
    for (const SdkCall& call : sdk.CallsOf("event")) {
        if (call.name.starts_with("miniLevel")) {
            EXPECT_EQ(Value(call, "missionID"), AnalyticsValue(5)) << call.name;
            steps.emplace_back(std::get<std::string>(Value(call, "miniMissionName")),
                               std::get<int>(Value(call, "miniMissionID")));
        }
    }
    EXPECT_THAT(steps, ElementsAre(Pair("Choose Nut", 1), Pair("Cut Nut", 2), Pair("Cut Nut", 2),
                                   Pair("Cut Nut", 2), Pair("Cut Nut", 2), Pair("Spray Nut", 1)));
    const std::vector<SdkCall> all = sdk.CallsOf("event");
    const auto store = std::ranges::find(all, "storeOpen", &SdkCall::name);
    ASSERT_NE(store, all.end());
    // The shop reports the mission before the current one, 5 - 1 = 4, and nothing else.
    EXPECT_THAT(store->params, ElementsAre(Pair("lastMissionID", AnalyticsValue(4))));
    for (const AnalyticsEvent& event : sdk.events) {
        EXPECT_EQ(event.targets, AnalyticsTargets::Usage);
        EXPECT_FALSE(event.internal || event.timed);
    }

    // A lost mission is reported twice, as complete with the type "fail" and as failed. Both carry
    // the start type passed on completion rather than the "new" from the start.
    const SdkCall complete = sdk.CallsOf("missionComplete").at(0);
    EXPECT_EQ(Value(complete, "CompletedType"), AnalyticsValue("fail"));
    EXPECT_EQ(Value(complete, "missionID"), AnalyticsValue(5));
    EXPECT_EQ(Value(complete, "missionStartedType"), AnalyticsValue("completeReplay"));
    const SdkCall failed = sdk.CallsOf("missionFailed").at(0);
    EXPECT_FALSE(failed.params.contains("CompletedType"));
    EXPECT_EQ(Value(failed, "missionName"), AnalyticsValue("level5"));
    EXPECT_EQ(Value(failed, "missionStartedType"), AnalyticsValue("completeReplay"));

    // The same level again, and then a VIP's, which a win does not report as failed.
    ReloadMain();
    events.MissionStartEvent("");
    LoadMain(12);
    events.MissionCompleteEvent(true, "");
    // The last start reported is that of the reloaded level, since level 12 was completed here
    // without a start event.
    EXPECT_EQ(Value(sdk.CallsOf("missionStarted").back(), "missionStartedType"), AnalyticsValue("retry"));
    EXPECT_EQ(Value(sdk.CallsOf("missionComplete").back(), "missionType"), AnalyticsValue("VIP"));
    EXPECT_EQ(Value(sdk.CallsOf("missionComplete").back(), "CompletedType"), AnalyticsValue("win"));
    // Still the one from the loss above, so the win added none.
    EXPECT_EQ(sdk.CallsOf("missionFailed").size(), 1u);
}

TEST_F(AnalyticsTest, PlayersWhoAnsweredAboutAdsGetTheSdkSettingsAndOthersTheTwoPages) {
    std::vector<std::string> opened;
    // Must stay in scope for the whole test, as it holds the subscription that fills opened.
    const Subscription listening =
        Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    OpenSettings();
    for (const Consent consent : {Consent::Unknown, Consent::NonPersonalized, Consent::Personalized,
                                  Consent::UnderAge, Consent::NotRequired}) {
        SCOPED_TRACE(ConsentName(consent));
        sdk.consent = consent;
        // Opened again, the buttons are prepared again, and still answer each tap once.
        settings->Close();
        settings->Open();
        RunFrames(2);
        const bool settingsShown = consent == Consent::NonPersonalized || consent == Consent::Personalized;
        EXPECT_EQ(Find("Card/Privacy Settings")->IsActive(), settingsShown);
        EXPECT_EQ(Find("Card/Privacy Policy")->IsActive(), !settingsShown);
        EXPECT_EQ(Find("Card/Terms of Use")->IsActive(), !settingsShown);
    }
    // The loop ended on NotRequired, so the two page buttons are the ones showing. Exactly two
    // addresses after five reopenings prove that the listeners did not pile up.
    Tap(Find("Card/Privacy Policy"));
    Tap(Find("Card/Terms of Use"));
    ASSERT_THAT(opened, testing::SizeIs(2));
    EXPECT_THAT(opened[0], testing::MatchesRegex("file:///.*/pages/privacy\\.html"));
    EXPECT_THAT(opened[1], testing::MatchesRegex("file:///.*/pages/terms\\.html"));

    sdk.consent = Consent::Personalized;
    settings->Close();
    settings->Open();
    RunFrames(2);
    Tap(Find("Card/Privacy Settings"));
    EXPECT_EQ(sdk.CallsOf("privacySettings").size(), 1u);
}

TEST_F(AnalyticsTest, RateUsShowsItsCardOnlyWhenConnectedAndAllowedAndEachAnswerFreesThePopup) {
    OpenSettings();
    const auto popupEvents = [&] {
        std::vector<AnalyticsEvent> found = sdk.events;
        std::erase_if(found, [](const AnalyticsEvent& event) { return event.name != "rateUsPopup"; });
        return found;
    };

    // Three obstacles are tried in turn: no connection, popups not allowed and the rating service
    // switched off. None may show a card, and together they leave just two events, of which only
    // the first blames the connection.
    sdk.connected = false;
    Tap(Find("Card/Rate"));
    sdk.connected = true;
    sdk.allowsPopups = false;
    Tap(Find("Card/Rate"));
    sdk.services = SdkServices{.rateUs = false};
    sdk.allowsPopups = true;
    Tap(Find("Card/Rate"));
    RunFrames();
    EXPECT_FALSE(Card());
    ASSERT_EQ(popupEvents().size(), 2u);
    EXPECT_THAT(popupEvents()[0].params,
                ElementsAre(Pair("noInternet", AnalyticsValue(true)), Pair("response", AnalyticsValue("NA")),
                            Pair("showrateus", AnalyticsValue(false))));
    EXPECT_EQ(popupEvents()[1].params.at("noInternet"), AnalyticsValue(false));

    // Back to the default services, so that the card can appear from here on.
    sdk.services = SdkServices{};
    sdk.platform = StorePlatform::Android;
    // Never comes before Rate on purpose of the check: the card must still open from the settings
    // after that answer has been stored.
    for (const char* answer : {"Card/Later", "Card/Close", "Card/Never", "Card/Rate"}) {
        SCOPED_TRACE(answer);
        Tap(Find("Card/Rate"));
        RunSeconds(0.5f);
        ASSERT_TRUE(Card());
        // While the card is up the popup is taken; if an answer failed to free it, the next round
        // would show no card.
        EXPECT_FALSE(sdk.MayShowPopup("RateUs"));
        if (std::string_view(answer) == "Card/Later") {
            // Pictures are taken in the first round only, at three screen shapes.
            for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
                StartPictures(width, height);
                TakePicture(fmt::format("rate_us_{}x{}", width, height));
            }
        }
        // The path "Card/Rate" exists in both windows: above it is the button in the settings,
        // here it is an answer on the rating card.
        Tap(Card()->Find(answer));
        RunFrames();
        EXPECT_FALSE(Card());
        EXPECT_TRUE(sdk.MayShowPopup("RateUs"));
    }
    EXPECT_EQ(Prefs::GetInt(QZPRateUs_Copy::PLAYER_PREFS_NEVER), 1);
    // Four cards give four review calls and four closings, but only the Rate answer leads to the
    // store page.
    EXPECT_EQ(sdk.CallsOf("inAppReview").size(), 4u);
    EXPECT_EQ(sdk.CallsOf("storePage").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("popupClosed").size(), 4u);
    for (const AnalyticsEvent& event : popupEvents()) {
        // Unlike the mission events, which go to Usage alone, these go to all targets and are
        // marked internal.
        EXPECT_EQ(event.targets, AnalyticsTargets::All);
        EXPECT_TRUE(event.internal);
    }
}

TEST_F(AnalyticsTest, WithoutAConnectionTheRatingButtonSaysSoOnACardOfItsOwn) {
    OpenSettings();
    sdk.connected = false;
    QZPRateUs_Copy::Button();
    EXPECT_EQ(sdk.events.back().name, "rateUsButton");
    RunSeconds(0.5f);
    const Ref<SdkCard> card = Scenes::Find<SdkCard>();
    ASSERT_TRUE(card);
    StartPictures(540, 960);
    TakePicture("not_connected");
    Tap(card->node->Find("Card/Ok"));
    RunFrames();
    // The reference tests false once its card is gone, so this shows that Ok removed it.
    EXPECT_FALSE(card);

    sdk.connected = true;
    sdk.platform = StorePlatform::Android;
    // With a connection the button goes straight to the store page and opens no popup.
    QZPRateUs_Copy::Button();
    EXPECT_EQ(sdk.CallsOf("storePage").size(), 1u);
    // With no card open the back button is not consumed; with one open it is, and it closes the
    // card and frees the popup as an answer does.
    EXPECT_FALSE(QZPRateUs_Copy::HandleAndroidBackPressed());
    QZPRateUs_Copy::Popup();
    RunFrames();
    EXPECT_TRUE(QZPRateUs_Copy::HandleAndroidBackPressed());
    RunFrames();
    EXPECT_FALSE(Card());
    EXPECT_TRUE(sdk.MayShowPopup("RateUs"));
}

TEST_F(AnalyticsTest, TheIconExtensionIsReadOnceFromAConfigurationThatParses) {
    // A failed read must not be remembered, or the valid configuration below would never be used.
    // The last of these is valid JSON but has no iconUrl.
    for (const char* unreadable : {"", "{", "[1]"}) {
        sdk.configurations["rateUs"] = unreadable;
        EXPECT_EQ(QZPRateUs_Copy::IconFileExtenstion(), std::nullopt) << unreadable;
    }
    sdk.configurations["rateUs"] = R"({"iconUrl":"https://example.org/a.b/icon.JPG"})";
    // The extension follows the last dot of the address, not the one in "a.b", and keeps its upper
    // case.
    EXPECT_EQ(QZPRateUs_Copy::IconFileExtenstion(), "JPG");
    sdk.configurations["rateUs"] = R"({"iconUrl":"icon"})";
    // This address has no extension, so JPG can only be the value kept from the first successful
    // read.
    EXPECT_EQ(QZPRateUs_Copy::IconFileExtenstion(), "JPG");
}

TEST_F(AnalyticsTest, WithoutTheSdkAnalyticsARatingRequestOnlyWarns) {
    for (const auto& [support, warning] :
         {std::pair{AnalyticsSupport::Missing, "could not find QZPAnalytics class"},
          {AnalyticsSupport::NoLogEvent, "could not find method - LogEvent"}}) {
        sdk.analytics = support;
        sdk.connected = false;
        QZPRateUs_Copy::Popup();
        // The log keeps the lines of both rounds, so each needs its own warning text to be told
        // apart.
        EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(warning)));
    }
    // The missing connection would otherwise be reported as a popup event, so an empty list shows
    // that nothing was sent.
    EXPECT_THAT(sdk.events, IsEmpty());
}

}  // namespace
}  // namespace bauble
