// The shipped game played whole under abuse: random touches first, kills at any moment, damaged saves, a
// full or unwritable data folder, and the same seed twice.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/base/json.h"
#include "support/playthrough_program.h"

namespace bauble {
namespace {

using testing::HasSubstr;

// A save on the morning of the fifth day, as play leaves it: a skin bought, the shop raised, a claim paid.
constexpr const char* FIFTH_DAY = R"({
  "v0.1.9clear": 1, "v0.1.9skin": 1, "RATE_US": 1, "Level": 4, "OldLevel": 4, "CoinCount": 650,
  "Saw": 2, "skinsaw2": 1, "Wall_key": 3, "DailyRewardPaid": 1,
  "DailyRewardSave": "{\"SignInFos\":[{\"DateTime\":\"05/31/2026 10:00:00\",\"HasSigned\":true}]}"
})";

// Random taps, drags and holds from some day on, after which the day is played to its end; with each ad mode.
struct MonkeyRun {
    std::string name;
    int day;
    std::string ads;
};

void PrintTo(const MonkeyRun& each, std::ostream* out) { *out << each.name; }

class MonkeyPlaythroughTest : public PlaythroughProgramTest, public testing::WithParamInterface<MonkeyRun> {};

TEST_P(MonkeyPlaythroughTest, TheDayIsFinishedAfterTheMonkeyWithNoFaultAndNoDebt) {
    const MonkeyRun& each = GetParam();
    ASSERT_TRUE(Files::Write(data.path / "saves/prefs.json",
                             fmt::format(R"({{"v0.1.9clear":1,"Level":{},"RATE_US":1}})", each.day - 1)));
    EXPECT_EQ(
        run(fmt::format("--data saves --days 1 --meta --monkey 4000 --seed {} --ads {}", each.day, each.ads)),
        0)
        << output;
    EXPECT_THAT(output, HasSubstr("Played 1 day"));
}

INSTANTIATE_TEST_SUITE_P(Ci, MonkeyPlaythroughTest,
                         testing::Values(MonkeyRun{"FirstDayLocal", 1, "local"},
                                         MonkeyRun{"FifthDayAlways", 5, "always"},
                                         MonkeyRun{"NinthDayFailing", 9, "failing"}),
                         [](const testing::TestParamInfo<MonkeyRun>& each) { return each.param.name; });

// What a kill must not take away: finished days, coins paid or owed, and things bought.
struct Kept {
    int level = 0;
    int coins = 0;
    std::map<std::string, int> owned;

    static Kept Read(const Files::Path& prefs) {
        const std::optional<std::string> text = Files::Read(prefs);
        if (!text) return {};
        const Json json = ParseJson(*text);
        Kept kept{json.value("Level", 0), json.value("CoinCount", 0) + json.value("CoinsOwed", 0)};
        for (const auto& [key, value] : json.items()) {
            if (key.starts_with("skin") || key.ends_with("_key")) kept.owned[key] = value.get<int>();
        }
        return kept;
    }
};

using KilledPlaythroughTest = PlaythroughProgramTest;

TEST_F(KilledPlaythroughTest, AfterEachKillTheNextStartGoesOnWithAllThatWasFinishedPaidAndBought) {
    const Files::Path saves = data.path / "bauble-works";
    ASSERT_TRUE(Files::Write(saves / "prefs.json", FIFTH_DAY));
    std::mt19937 random(5);
    for (int kills = 0; kills < 8; ++kills) {
        const Kept before = Kept::Read(saves / "prefs.json");
        const std::string seed = std::to_string(kills);
        const std::string program = Program().string();
        std::vector<const char*> arguments = {program.c_str(), "--data", saves.c_str(), "--days", "2",
                                              "--meta",        "--seed", seed.c_str(),  nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments.data()),
                              environ),
                  0);
        posix_spawn_file_actions_destroy(&quiet);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(100, 6000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Kept after;
        ASSERT_NO_THROW(after = Kept::Read(saves / "prefs.json")) << "after kill " << kills;
        EXPECT_GE(after.level, before.level);
        for (const auto& [key, value] : before.owned) EXPECT_GE(after.owned[key], value) << key;
        if (after.owned == before.owned) {
            EXPECT_GE(after.coins, before.coins) << "after kill " << kills;
        }
        EXPECT_FALSE(Files::Exists(saves / "prefs.json.bad"));
        EXPECT_FALSE(Files::Exists(saves / "config_v0.1.9/UnlockDesrciption.json.bad"));
    }
    EXPECT_EQ(run("--data bauble-works --days 1 --meta"), 0) << output;
}

// One part of the save damaged in one way, or the folder unwritable: the game still plays a day, and what it
// could not read is kept.
struct Damage {
    std::string name;
    // Under the data folder, and what it then holds; the fifth day's save is the rest.
    std::string file;
    std::string content;
    // Where what could not be read is kept: a file beside the damaged one, or a preference; none for a damage
    // that the game reads past.
    std::string keptFile = "";
    std::string keptKey = "";
    // A shell command to run the playthrough under.
    std::string before = "";
};

void PrintTo(const Damage& each, std::ostream* out) { *out << each.name; }

std::string FifthDayWith(std::string_view key, std::string_view value) {
    Json json = ParseJson(FIFTH_DAY);
    json[std::string(key)] = ParseJson(value);
    return DumpJson(json);
}

class DamagedSaveTest : public PlaythroughProgramTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, TheGamePlaysADayAndKeepsWhatItCouldNotRead) {
    const Damage& each = GetParam();
    const Files::Path saves = data.path / "saves";
    ASSERT_TRUE(Files::Write(saves / "prefs.json", FIFTH_DAY));
    if (!each.file.empty()) {
        ASSERT_TRUE(Files::Write(saves / each.file, each.content));
    }
    for (const char* unwritable : {"prefs.json.tmp", "config_v0.1.9/UnlockDesrciption.json.tmp"}) {
        if (each.name == "Unwritable") std::filesystem::create_directories(saves / unwritable);
    }

    EXPECT_EQ(run("--data saves --days 1 --meta", each.before), 0) << output;
    if (!each.keptFile.empty()) {
        EXPECT_EQ(Files::Read(saves / each.keptFile), each.content);
    }
    const std::string prefs = Files::Read(saves / "prefs.json").value_or("");
    if (!each.keptKey.empty()) {
        EXPECT_THAT(prefs, HasSubstr(each.keptKey));
    }
    // What could not be saved is not lost from the disk.
    if (!each.before.empty() || each.name == "Unwritable") {
        EXPECT_THAT(prefs, HasSubstr("\"CoinCount\": 650"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    testing::Values(
        Damage{"PreferencesCutShort", "prefs.json", std::string(FIFTH_DAY).substr(0, 90), "prefs.json.bad"},
        Damage{"PreferencesOfRandomBytes", "prefs.json", "\x8f\x01\xff{\"Level\"\x07", "prefs.json.bad"},
        Damage{"PreferencesInAnArray", "prefs.json", "[4, 650]", "prefs.json.bad"},
        Damage{"TextForALevel", "prefs.json", FifthDayWith("Level", R"("five")"), "prefs.json.bad"},
        Damage{"NegativeCoins", "prefs.json", FifthDayWith("CoinCount", "-500"), "",
               "\"CoinCount.bad\": -500"},
        Damage{"ABillionthDay", "prefs.json", FifthDayWith("Level", "1000000000")},
        Damage{"NegativeCoinsOwed", "prefs.json", FifthDayWith("CoinsOwed", "-300")},
        Damage{"AnUnknownSaw", "prefs.json", FifthDayWith("Saw", "1000000000")},
        Damage{"AnUnknownWall", "prefs.json", FifthDayWith("Wall_key", "999")},
        Damage{"SignInsInAnObject", "prefs.json", FifthDayWith("DailyRewardSave", R"("{\"SignInFos\":{}}")"),
               "", R"("DailyRewardSave.bad": "{\"SignInFos\":{}}")"},
        Damage{"EmptyUnlockFile", "config_v0.1.9/UnlockDesrciption.json", "",
               "config_v0.1.9/UnlockDesrciption.json.bad"},
        Damage{"UnlockFileInAnArray", "config_v0.1.9/UnlockDesrciption.json", "[]",
               "config_v0.1.9/UnlockDesrciption.json.bad"},
        Damage{"PhotoOfRandomBytes", "BAUBLE_WORKS/3.png", "\x89PNG\r\n\x1a\n\x13\x37",
               "BAUBLE_WORKS/3.png.bad"},
        Damage{"Unwritable"},
        // A file-size limit lets the preferences and the log grow no further.
        Damage{"FullDisk", "", "", "", "", "ulimit -f 0;"}),
    [](const testing::TestParamInfo<Damage>& each) { return each.param.name; });

// Two runs with one seed, touches and meta screens included, leave the same saves and the same SDK record.
using SameSeedTest = PlaythroughProgramTest;

TEST_F(SameSeedTest, TwoRunsLeaveTheSameSavesAndTheSameRecord) {
    for (const char* saves : {"first", "second"}) {
        ASSERT_TRUE(Files::Write(data.path / saves / "prefs.json", FIFTH_DAY));
        ASSERT_EQ(run(fmt::format("--data {} --days 2 --meta --monkey 1500 --seed 9", saves)), 0) << output;
    }
    for (const char* file :
         {"prefs.json", "prefs.json.bak", "config_v0.1.9/UnlockDesrciption.json", "sdk.jsonl"}) {
        const std::optional<std::string> first = Files::Read(data.path / "first" / file);
        ASSERT_TRUE(first) << file;
        EXPECT_EQ(first, Files::Read(data.path / "second" / file)) << file;
    }
}

}  // namespace
}  // namespace bauble
