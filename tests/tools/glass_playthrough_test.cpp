// The glass necklace played through by pointer on the real game, from the counter to the customer who wears
// it: free on a VIP's day, for a rewarded ad on another, at the slowest and fastest frame rates; and with ads
// that never complete, another jewel instead.
#include <regex>

#include "platform/storage/files.h"
#include "playthrough/playthrough.h"
#include "support/fresh_game.h"
#include "support/temporary_folder.h"

namespace bauble::playthrough {
namespace {

using testing::Contains;

struct GlassDay {
    std::string name;
    // Counted from 0: 7 is the first on which the glass unlocks, and a VIP's.
    int level;
    int fps;
    ScriptedSdk::Ads ads;
    // Whether the glass was played, and whether its ad was asked for.
    bool glass;
    bool askedAd;
};

void PrintTo(const GlassDay& day, std::ostream* out) { *out << day.name; }

class GlassPlaythroughTest : public testing::TestWithParam<GlassDay>, protected FreshGame {
protected:
    TemporaryFolder data;
};

TEST_P(GlassPlaythroughTest, PlaysTheNecklaceFromTheBottleToTheCustomer) {
    const GlassDay& day = GetParam();
    ASSERT_TRUE(
        Files::Write(data.path / "prefs.json", fmt::format(R"({{"v0.1.9clear":1,"Level":{}}})", day.level)));
    Options options{.data = data.path, .fps = day.fps, .mechanic = MechanicType::Bottle, .ads = day.ads};

    Playthrough run(options);
    EXPECT_EQ(run.Play(), 0) << run.Failure();
    EXPECT_EQ(run.Level(), day.level + 1);
    // What the game asked of the SDK, one call a line.
    const std::optional<std::string> asked = Files::Read(data.path / "sdk.jsonl");
    ASSERT_TRUE(asked);
    const auto completed = [&](std::string_view step) {
        const std::regex line(fmt::format(
            R"("miniLevelCompleted","params":\{{"miniMissionID":\d+,"miniMissionName":"{}")", step));
        return std::regex_search(*asked, line);
    };
    // And as the SDK was told them, in this process: the record and the calls must agree.
    const auto told = [&](std::string_view step) {
        return std::ranges::any_of(run.Sdk().events, [&](const AnalyticsEvent& event) {
            return event.name == "miniLevelCompleted" &&
                   std::get<std::string>(event.params.at("miniMissionName")) == step;
        });
    };
    for (const char* step : {"Choose Bottle", "Break Bottle", "Laser Cut", "Polish Jewel", "Place Jewel"}) {
        EXPECT_EQ(completed(step), day.glass) << step;
        EXPECT_EQ(told(step), day.glass) << step;
    }
    EXPECT_EQ(completed("Cut Nut"), !day.glass);
    EXPECT_THAT(run.Sdk().History(), Contains("missionComplete"));
    EXPECT_EQ(std::ranges::count(run.Sdk().History(), "rewarded TryGlass") > 0, day.askedAd);
    EXPECT_TRUE(Files::Exists(data.path / "BAUBLE_WORKS" / fmt::format("{}.png", day.level)));
}

INSTANTIATE_TEST_SUITE_P(
    Days, GlassPlaythroughTest,
    testing::Values(GlassDay{"VipDayAtTwenty", 7, 20, ScriptedSdk::Ads::Local, true, false},
                    GlassDay{"OrdinaryDayAtHundredFortyFour", 8, 144, ScriptedSdk::Ads::Local, true, true},
                    GlassDay{"OrdinaryDayWithFailingAds", 8, 60, ScriptedSdk::Ads::Failing, false, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bauble::playthrough
