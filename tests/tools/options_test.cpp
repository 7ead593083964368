/*
 * Checks how ParseOptions turns command-line words into a Request, a variant that holds Options,
 * Help or the text of an error. One test reads accepted command lines field by field, the other
 * feeds in faulty ones and looks for the matching error.
 */
#include "playthrough/options.h"

#include <gmock/gmock.h>

namespace bauble::playthrough {
namespace {

using testing::HasSubstr;

// Takes the words without the program's name in front.
Request parse(std::vector<std::string> arguments) { return ParseOptions(arguments); }

TEST(PlaythroughOptionsTest, TakesEveryOptionAndDefaultsTheRest) {
    const Request defaults = parse({"--data", "saves"});
    // Asserted rather than expected, because std::get throws when the variant holds another
    // alternative.
    ASSERT_TRUE(std::holds_alternative<Options>(defaults));
    const Options& plain = std::get<Options>(defaults);
    EXPECT_EQ(plain.data, "saves");
    EXPECT_EQ(
        std::tuple(plain.days, plain.seed, plain.width, plain.height, plain.fps, plain.miss, plain.monkey),
        std::tuple(1, 1u, 540, 960, 60, 0, 0));
    EXPECT_EQ(plain.replays, 0);
    EXPECT_EQ(plain.ads, ScriptedSdk::Ads::Local);
    EXPECT_FALSE(plain.mechanic || plain.meta);

    // Each value here differs from its default, so an option that was read but not stored would
    // show. The size 720x1280 must split into width 720 and height 1280.
    const Request full =
        parse({"--data",   "d",        "--days",     "3",       "--seed",  "42",       "--size",   "720x1280",
               "--fps",    "20",       "--mechanic", "spoon",   "--paint", "marble",   "--finish", "holder",
               "--miss",   "2",        "--ads",      "failing", "--meta",  "--monkey", "600",      "--shots",
               "pictures", "--replay", "2",          "--sound", "day.wav"});
    // The error text is fetched only when the assertion fails, so it does not throw on success.
    ASSERT_TRUE(std::holds_alternative<Options>(full)) << std::get<std::string>(full);
    const Options& all = std::get<Options>(full);
    EXPECT_EQ(std::tuple(all.days, all.seed, all.width, all.height, all.fps, all.miss, all.monkey),
              std::tuple(3, 42u, 720, 1280, 20, 2, 600));
    EXPECT_EQ(all.mechanic, MechanicType::Spoon);
    EXPECT_EQ(std::tuple(all.paint, all.finish), std::tuple("marble", "holder"));
    EXPECT_EQ(all.ads, ScriptedSdk::Ads::Failing);
    EXPECT_TRUE(all.meta);
    EXPECT_EQ(all.replays, 2);
    EXPECT_EQ(all.shots, "pictures");
    EXPECT_EQ(all.sound, "day.wav");
    // The word on the command line is not the enumerator's name: "always" gives Slow, while "slow"
    // itself is refused in the next test.
    EXPECT_EQ(std::get<Options>(parse({"--data", "d", "--ads", "always"})).ads, ScriptedSdk::Ads::Slow);

    // Help wins even when the other options would make a complete request.
    EXPECT_TRUE(std::holds_alternative<Help>(parse({"--data", "d", "--help"})));
    // A scene request is accepted without --data, which is otherwise required.
    EXPECT_TRUE(std::holds_alternative<Options>(parse({"--scene", "list"})));
}

TEST(PlaythroughOptionsTest, SaysInOneLineWhatIsWrong) {
    // Each error is a part of the message to look for, not the whole of it. The rows also fix how
    // words are read: "2x" is refused rather than cut to 2, "-5" is taken as the value of --fps
    // and then found out of range, and "0x960" has the right form but no width.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{}, "--data DIR is needed"},
        {{"--data"}, "--data needs a value"},
        {{"--data", "d", "--days", "0"}, "--days takes a whole number from 1"},
        {{"--data", "d", "--days", "2x"}, "not 2x"},
        {{"--data", "d", "--fps", "-5"}, "--fps takes a whole number from 1 to 1000"},
        {{"--data", "d", "--size", "540"}, "--size takes WIDTHxHEIGHT"},
        {{"--data", "d", "--size", "0x960"}, "--size takes WIDTHxHEIGHT"},
        {{"--data", "d", "--mechanic", "ring"}, "--mechanic takes bottle|nut|spoon, not ring"},
        {{"--data", "d", "--ads", "slow"}, "--ads takes always|failing|local, not slow"},
        {{"--data", "d", "--paint", "glitter"}, "--paint takes marble|spray"},
        {{"--data", "d", "--scene", "Nowhere"}, "no scene Nowhere to play; `--scene list` names them"},
        {{"--data", "d", "--speed", "2"}, "unknown option --speed"},
        {{"--data", "d", "extra"}, "unexpected argument extra"},
    };
    for (const auto& [arguments, error] : cases) {
        const Request request = parse(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(request)) << error;
        EXPECT_THAT(std::get<std::string>(request), HasSubstr(error));
        EXPECT_EQ(std::ranges::count(std::get<std::string>(request), '\n'), 0);
    }
}

}  // namespace
}  // namespace bauble::playthrough
