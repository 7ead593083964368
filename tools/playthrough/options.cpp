/*
 * Turns the command line into a Request in one pass, an option and its value at a time. Values are
 * checked and converted by two local helpers, one for whole numbers and one for named choices,
 * which fill a field of Options or hand back a message. The first mistake ends the parse with that
 * message, and a field that no option names keeps its default from Options. What depends on
 * several options is checked after the loop, so their order does not matter.
 */
#include "playthrough/options.h"

#include <charconv>
#include <map>

namespace bauble::playthrough {
namespace {

constexpr int MOST_FRAMES_PER_SECOND = 1000;
constexpr int MOST_PIXELS = 8192;

// The whole text must be the number: an empty text, "12x", "+5" or a value too large for long long
// gives nothing. "-3" does parse, so callers check the range.
std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> choice(std::string_view text, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(text);
    if (found == choices.end()) return std::nullopt;
    return found->second;
}

// A map iterates in the order of its keys, so the mechanics come out as "bottle|nut|spoon", not in
// the order they are written below.
std::string names(const auto& choices) {
    std::string joined;
    for (const auto& [name, value] : choices) joined += (joined.empty() ? "" : "|") + std::string(name);
    return joined;
}

}  // namespace

// The defaults in parentheses repeat those of Options and have to change with them.
const char* const USAGE = R"(usage: build/playthrough --data DIR [options]
Plays the game offscreen as a person would, and exits 0 only when it did what was asked with no fault and
no missing asset.
  --data DIR                      the data folder itself; goes on from the save in it
  --days N                        days to finish (1); it stops when the next day has loaded
  --seed N  --size WxH  --fps N   (1, 540x960, 60)
  --mechanic nut|spoon|bottle  --paint spray|marble  --finish holder|decoration
                                  taken whenever unlocked; without them it takes what is unlocked in turn
  --miss N                        miss the cut N times a day, from day 2 on
  --ads local|always|failing      the local SDK; every ad ready and shown after a delay; ready, but none completes
  --meta                          also claim, buy and browse; without it pop-ups are closed and only Next pays
  --replay N                      press Replay the first N times that a result offers it (0)
  --monkey FRAMES                 first that many frames of random taps, drags and holds
  --scene NAME                    play one scene that no day leads to; `--scene list` prints their names
  --shots DIR                     a PNG of every screen, and of the start, middle and end of every step
  --sound FILE                    the game's mix, written to a WAV file as the frames run
)";

Request ParseOptions(std::span<const std::string> arguments) {
    static const std::map<std::string_view, MechanicType> mechanics = {
        {"nut", MechanicType::Nut}, {"spoon", MechanicType::Spoon}, {"bottle", MechanicType::Bottle}};
    static const std::map<std::string_view, ScriptedSdk::Ads> ads = {{"local", ScriptedSdk::Ads::Local},
                                                                     {"always", ScriptedSdk::Ads::Slow},
                                                                     {"failing", ScriptedSdk::Ads::Failing}};
    // Each name maps to itself: the map only limits what is accepted, and the word is kept as text
    // for the branch players to compare with their own names.
    static const std::map<std::string_view, std::string_view> paints = {{"spray", "spray"},
                                                                        {"marble", "marble"}};
    static const std::map<std::string_view, std::string_view> finishes = {{"holder", "holder"},
                                                                          {"decoration", "decoration"}};

    Options options;
    bool hasData = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Seen only where an option may stand: after an option that takes a value, "--help" is
        // that value. A mistake earlier on the line is reported first.
        if (option == "--help" || option == "-h") return Help{};
        // Takes no value, so it has to be handled before the next argument is consumed as one.
        if (option == "--meta") {
            options.meta = true;
            continue;
        }
        if (!option.starts_with("--")) return "unexpected argument " + option;
        if (i + 1 == arguments.size()) return option + " needs a value";
        // The next argument is the value whatever it looks like, so "--days --meta" is reported as
        // a bad number. Advancing i here keeps the loop from reading the value as an option.
        const std::string& value = arguments[++i];

        // A whole number from `least` to `most`.
        const auto count = [&](auto& field, long long least, long long most) -> std::optional<std::string> {
            const std::optional<long long> parsed = number(value);
            // The range is checked while the value is still a long long, so the cast to a narrower
            // field cannot change it.
            if (!parsed || *parsed < least || *parsed > most)
                return fmt::format("{} takes a whole number from {} to {}, not {}", option, least, most,
                                   value);
            field = static_cast<std::remove_reference_t<decltype(field)>>(*parsed);
            return std::nullopt;
        };
        // The field is written only on a match. On a miss the message lists the accepted names.
        const auto pick = [&](auto& field, const auto& choices) -> std::optional<std::string> {
            const auto picked = choice(value, choices);
            if (!picked) return fmt::format("{} takes {}, not {}", option, names(choices), value);
            field = *picked;
            return std::nullopt;
        };

        std::optional<std::string> error;
        if (option == "--data") {
            if (value.empty()) return "--data needs a folder";
            options.data = value;
            hasData = true;
        } else if (option == "--days") {
            error = count(options.days, 1, 100000);
        } else if (option == "--seed") {
            error = count(options.seed, 0, std::numeric_limits<long long>::max());
        } else if (option == "--fps") {
            // The least is 1 because FrameSeconds divides by the rate.
            error = count(options.fps, 1, MOST_FRAMES_PER_SECOND);
        } else if (option == "--miss") {
            error = count(options.miss, 0, 1000);
        } else if (option == "--replay") {
            error = count(options.replays, 0, 1000);
        } else if (option == "--monkey") {
            error = count(options.monkey, 0, std::numeric_limits<int>::max());
        } else if (option == "--size") {
            const size_t x = value.find('x');
            const std::optional<long long> width = number(std::string_view(value).substr(0, x));
            // For "540x960" x is 3, so the width is read from "540" and the height from "960".
            // Without an x the first substr takes the whole text, and x + 1 would wrap to 0 and
            // read the same number again as the height, hence the test. A second x, as in
            // "540x960x2", fails in number.
            const std::optional<long long> height =
                x == std::string::npos ? std::nullopt : number(std::string_view(value).substr(x + 1));
            if (!width || !height || *width < 1 || *height < 1 || *width > MOST_PIXELS ||
                *height > MOST_PIXELS)
                return fmt::format("--size takes WIDTHxHEIGHT in pixels, such as 540x960, not {}", value);
            options.width = static_cast<int>(*width);
            options.height = static_cast<int>(*height);
        } else if (option == "--mechanic") {
            error = pick(options.mechanic, mechanics);
        } else if (option == "--paint") {
            error = pick(options.paint, paints);
        } else if (option == "--finish") {
            error = pick(options.finish, finishes);
        } else if (option == "--ads") {
            error = pick(options.ads, ads);
        } else if (option == "--scene") {
            // "list" is let through beside the real scenes; it is a request for their names, not a
            // scene.
            if (value != "list" && std::ranges::find(PLAYABLE_SCENES, value) == PLAYABLE_SCENES.end())
                return fmt::format("no scene {} to play; `--scene list` names them", value);
            options.scene = value;
        } else if (option == "--shots") {
            if (value.empty()) return "--shots needs a folder";
            options.shots = value;
        } else if (option == "--sound") {
            if (value.empty()) return "--sound needs a file";
            options.sound = value;
        } else {
            return "unknown option " + option;
        }
        if (error) return *error;
    }
    // Printing the scene names needs no data folder; every other run does.
    if (!hasData && options.scene != "list") return "--data DIR is needed: the data folder to play in";
    return options;
}

}  // namespace bauble::playthrough
